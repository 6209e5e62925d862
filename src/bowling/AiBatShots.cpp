#include "bowling/AiBatShots.h"

namespace dm {
namespace {

// The object is the top of the handle.
constexpr float kAboveTheMiddleMetres = 0.506f;
constexpr float kBatLengthMetres = 0.86f;

} // namespace

void AiBatShots::SetAiBatShotState(AIBATSTATE state) {
    State = state;
    line = swingTarget->Position().x;
    Object().SetLocalPosition(restPosition);
}

void AiBatShots::PhysicsStep() {
    if (State == AIBATSTATE::BLOCK) {
        const Vec3 target = swingTarget->Position();
        Object().SetPosition({line, std::max(target.y + kAboveTheMiddleMetres, kBatLengthMetres), target.z});
    }
}

} // namespace dm
