#pragma once

namespace dm {

class Engine;

/// Decides how many fixed ticks each drawn frame is worth, so that a slow machine plays the same game.
class FramePacer {
public:
    /// Seconds. After a longer stall the rest is dropped, and the game is merely late.
    static constexpr double kMaxCatchUp = 0.2;

    explicit FramePacer(Engine& engine) : engine(engine) {}

    /// Notes that real time has passed.
    void Elapse(double seconds);
    /// Runs the ticks that are due and returns how many there were.
    int CatchUp();

    /// The engine's time of something that happened that long before the ticks now due.
    double TimeAgo(double seconds) const;
    double SecondsToNextTick() const;

private:
    Engine& engine;
    double owed = 0; ///< real seconds that have not been ticked yet
};

} // namespace dm
