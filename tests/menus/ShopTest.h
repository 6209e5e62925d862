#pragma once

#include "platform/ui/Inspect.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"
#include "support/GameTest.h"

namespace dm::test {

/// Opens one of the screens on which points are spent, and works it by taps.
class ShopTest : public GameTest {
protected:
    static int& Points() { return GameManager::Instance().aPoints; }
    static UnlockScript& Unlocks() { return UnlockScript::Instance(); }
    static bool CanTap(std::string_view path) { return ui::TapPoint(path).has_value(); }

    void Open(std::string_view scene, int points) {
        Points() = points;
        RequestScene(scene);
        Tick(2);
    }

    void Tap(std::string_view path, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            ASSERT_TRUE(RunUntil([path] { return CanTap(path); }, 10)) << path;
            TapAt(*ui::TapPoint(path));
        }
    }

    /// Closes the game, and opens it again on that scene with whatever was saved.
    void Reopen(std::string_view scene) {
        Restart();
        DataManager& data = DataManager::Instance();
        for (const auto load : {&DataManager::LoadStats, &DataManager::LoadMG}) {
            (data.*load)();
            ASSERT_TRUE(RunUntil([&data] { return !data.loading; }));
        }
        Open(scene, Points());
    }
};

} // namespace dm::test
