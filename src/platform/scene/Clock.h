#pragma once

#include <cstdint>

namespace dm {

/// Game time. It moves in fixed ticks of one over the target frame rate, however often the game is drawn.
class Clock {
public:
    void Advance() {
        ++tick;
        frameTime = TickLength() * timeScale;
        gameTime += frameTime;
        realTime += TickLength();
    }
    double TickLength() const { return 1.0 / frameRate; }

    std::int64_t tick = 0;
    int frameRate = 60;
    double timeScale = 1;
    double frameTime = 0;
    double gameTime = 0;
    double realTime = 0;
};

/// Seconds of game time in this tick, for the frame update and the physics step alike. 0 while paused.
float FrameTime();
/// Seconds in this tick whatever the time scale, for what moves while the game is paused.
float UnscaledFrameTime();
/// Seconds of game time since the run began.
double GameTime();
/// Seconds since the run began, pauses included.
double UnscaledTime();
std::int64_t TickCount();

float TimeScale();
/// Takes effect from the next tick, and lasts until a scene loads. At 0 there are no physics steps.
void SetTimeScale(float scale);
/// Sets the length of a tick and the most frames that are drawn in a second.
void SetTargetFrameRate(int framesPerSecond);

} // namespace dm
