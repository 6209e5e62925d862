#pragma once

#include "platform/Engine.h"
#include "platform/Platform.h"
#include "platform/device/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace dm::test {

/// The path of a file in tests/fixtures.
std::string FixturePath(const std::string& name);

/// Runs an engine with no window, a seed and a temporary data folder. It starts with no scene loaded.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(std::vector<SceneDefinition> sceneList = {});

    /// Ends the run and starts another on the same data folder, as closing and opening the game does.
    void Restart();
    /// Builds objects as a scene's builder would, and makes their wake and start calls.
    void Build(const std::function<void()>& builder);

    void Tick(int count = 1);
    /// Ticks for that long, paused or not.
    void RunFor(double seconds);
    /// Ticks until the condition holds; false if it still does not after that long.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// Reports a finger for the next tick.
    void Finger(TouchEvent::Kind kind, Vec2 position, int finger = 0);
    /// Presses and releases, which takes two ticks.
    void TapAt(Vec2 position);
    /// Presses, moves evenly over that many ticks and releases.
    void Swipe(Vec2 from, Vec2 to, int ticks);

    TemporaryFolder dataFolder;
    std::vector<SceneDefinition> sceneList; ///< read by `Restart`
    std::uint64_t seed = 1;                 ///< read by `Restart`
    std::unique_ptr<Engine> engine;
};

} // namespace dm::test
