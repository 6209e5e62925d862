#pragma once

#include "playtest/Options.h"

#include "platform/input/Input.h"
#include "platform/scene/Random.h"

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dm {
class Window;
}

namespace dm::playtest {

/// The bot could not go on. The message tells what it saw and what the game last logged.
class Failure : public std::runtime_error {
public:
    explicit Failure(std::string_view reason);
};

/// A player's finger, eyes and patience. It ticks the current engine, and acts on it only through touches.
class Bot {
public:
    /// Seconds of game time for which play may stand still.
    static constexpr double kPatience = 60;

    explicit Bot(const Options& options);
    ~Bot();

    void Tick();
    void Wait(double seconds);
    /// Ticks until the condition holds. Throws `Failure` if it does not in time.
    void Await(const std::function<bool()>& condition, std::string_view what,
               double limitSeconds = kPatience);
    void AwaitScene(std::string_view name);

    /// Reports the finger for the next tick.
    void Finger(TouchEvent::Kind kind, Vec2 position, int finger = 0) const;
    /// Presses and releases, which takes two ticks.
    void TapAt(Vec2 position);
    /// Waits until that control is visible, on top and has stopped moving, and taps it.
    void Tap(std::string_view path);
    /// Taps the control if that would work now.
    bool TryTap(std::string_view path);
    /// Reads the alert of a save that failed, if one is on show, and closes it as a player would.
    bool HeedAlert();
    /// Presses, follows `path` from 0 to 1 over that many ticks, and releases in the last.
    void Swipe(const std::function<Vec2(float)>& path, int ticks);

    bool TakesShots() const { return !options.shotsFolder.empty(); }
    /// Saves a picture under that name, the first time the name comes up and if pictures were asked for.
    void Shoot(const std::string& name);

    /// Seconds of game time that it has ticked, over all restarts.
    double SecondsPlayed() const { return secondsPlayed; }

    const Options options;
    RandomStream random;
    /// Called after every tick.
    std::function<void()> watcher;
    /// What each saving alert that it closed said.
    std::vector<std::string> alerts;

private:
    std::unique_ptr<Window> window;
    std::set<std::string> shotsTaken;
    double secondsPlayed = 0;
};

} // namespace dm::playtest
