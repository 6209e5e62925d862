#pragma once

#include "support/EngineTest.h"

namespace dm::test {

/// An `EngineTest` that can load the game's own scenes.
class GameTest : public EngineTest {
protected:
    GameTest();
};

} // namespace dm::test
