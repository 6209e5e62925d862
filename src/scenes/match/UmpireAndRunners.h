#pragma once

#include "scenes/match/MatchStage.h"

namespace dm::scenes {

/// The umpire behind the bowler's stumps, with the signals that he gives.
void BuildUmpire();
/// The non-striker on the running root and, when the player bats, the copy of the striker that runs for him.
void BuildRunners(MatchStage& stage);

} // namespace dm::scenes
