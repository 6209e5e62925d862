#pragma once

#include "platform/physics/Collider.h"
#include "scenes/match/MatchStage.h"

#include <vector>

namespace dm::scenes {

/// The venue, the outfield, the pitch with its swing and spin, and what ends a ball that leaves the ground.
void BuildGround();
/// Both sets of stumps, and the zones that judge a wide or a near miss.
void BuildCreases(MatchStage& stage);

/// A wall of upright zones round the middle of the pitch, which no ball can fly over. Returns its pieces.
std::vector<Ref<SceneObject>> BuildRing(const char* name, float innerRadius, LayerMask reports);

} // namespace dm::scenes
