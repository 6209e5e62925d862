/*
 * Hands the game's scene list to EngineTest, whose constructor starts the engine.
 */
#include "support/GameTest.h"

#include "scenes/Scenes.h"

namespace dm::test {

GameTest::GameTest() : EngineTest(scenes::All()) {}

} // namespace dm::test
