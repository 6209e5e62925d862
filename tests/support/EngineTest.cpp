/*
 * Runs the engine by hand for tests: time passes only in Tick, and input is posted for the tick
 * that follows. Waiting is measured in the engine's unscaled time, not in real time.
 */
#include "support/EngineTest.h"

#include "platform/device/Assets.h"

namespace dm::test {

std::string FixturePath(const std::string& name) {
    return ProgramFolder() + "/fixtures/" + name;
}

EngineTest::EngineTest(std::vector<SceneDefinition> sceneList) : sceneList(std::move(sceneList)) {
    Restart();
}

void EngineTest::Restart() {
    // Ended first, since a plain assignment would create the new engine while the old one still
    // used the data folder.
    engine.reset();
    engine = std::make_unique<Engine>(EngineConfig{sceneList, seed, dataFolder.Path()});
}

void EngineTest::Build(const std::function<void()>& builder) {
    engine->scene.Build(builder);
    engine->scene.StartNewComponents(false);
}

void EngineTest::Tick(int count) {
    for (int i = 0; i < count; ++i) engine->Tick();
}

void EngineTest::RunFor(double seconds) {
    // The small margin keeps rounding in the summed tick times from adding a tick.
    const double end = UnscaledTime() + seconds - 1e-6;
    while (UnscaledTime() < end) Tick();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = UnscaledTime() + limitSeconds;
    // Checked before the first tick, so a condition that already holds costs no time.
    while (!condition()) {
        if (UnscaledTime() >= end) return false;
        Tick();
    }
    return true;
}

void EngineTest::Finger(TouchEvent::Kind kind, Vec2 position, int finger) {
    engine->input.Post({kind, finger, position});
}

void EngineTest::TapAt(Vec2 position) {
    Swipe(position, position, 0);
}

void EngineTest::Swipe(Vec2 from, Vec2 to, int ticks) {
    Finger(TouchEvent::Kind::Down, from);
    Tick();
    // With 0 ticks, as in a tap, the loop is skipped and nothing is divided by zero. Otherwise the
    // last move lands exactly on `to`.
    for (int i = 1; i <= ticks; ++i) {
        Finger(TouchEvent::Kind::Move, Lerp(from, to, float(i) / float(ticks)));
        Tick();
    }
    Finger(TouchEvent::Kind::Up, to);
    Tick();
}

} // namespace dm::test
