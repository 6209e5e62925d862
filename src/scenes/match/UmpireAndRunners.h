#pragma once

#include "scenes/match/MatchStage.h"

namespace dm::scenes {

void BuildUmpire();
/// The non-striker on the running root and, when the player bats, the copy of the striker that runs for him.
void BuildRunners(MatchStage& stage);

} // namespace dm::scenes
