/*
 * Gives game code free functions over the current engine's one clock, narrowing some of its
 * doubles to float.
 */
#include "platform/scene/Clock.h"

#include "platform/Engine.h"

namespace dm {

float FrameTime() {
    return float(Engine::Current().clock.frameTime);
}

float UnscaledFrameTime() {
    return float(Engine::Current().clock.TickLength());
}

double GameTime() {
    return Engine::Current().clock.gameTime;
}

double UnscaledTime() {
    return Engine::Current().clock.realTime;
}

std::int64_t TickCount() {
    return Engine::Current().clock.tick;
}

float TimeScale() {
    return float(Engine::Current().clock.timeScale);
}

void SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    Engine::Current().clock.timeScale = std::max(scale, 0.0F);
}

void SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because the tick length is one divided by this rate.
    Engine::Current().clock.frameRate = std::max(framesPerSecond, 1);
}

} // namespace dm
