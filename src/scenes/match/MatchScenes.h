#pragma once

#include "scenes/match/MatchStage.h"

namespace dm::scenes {

/// Builds one of the three match scenes for the match that `GameManager` has been set up with.
void BuildMatchScene(MatchKind kind);

} // namespace dm::scenes
