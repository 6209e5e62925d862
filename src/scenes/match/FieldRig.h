#pragma once

#include <string>

namespace dm {
class BallHandler;
}

namespace dm::scenes {

struct MatchStage;

/// Gives the body of a fielder, the keeper or the bowler the ball to reach for and the ball to throw.
void EquipToField(BallHandler& body, const MatchStage& stage);
/// Gives keeper or bowler the stumps at that z to reach for, and the collider that his hands carry into them.
void EquipToBreakStumps(BallHandler& body, float stumpsZ, std::string reachTag);

} // namespace dm::scenes
