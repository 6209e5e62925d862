#pragma once

#include "scenes/match/MatchStage.h"

namespace dm::scenes {

/// The stage's ball templates, and the shadow and the trackers that follow whichever ball is in play.
void BuildBalls(MatchStage& stage);

} // namespace dm::scenes
