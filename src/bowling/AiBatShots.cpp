#include "bowling/AiBatShots.h"

#include "bowling/AiBat.h"
#include "bowling/SwingTargetScript.h"

namespace dm {
namespace {

constexpr float kBatLengthMetres = 0.86F;

} // namespace

void AiBatShots::SetAiBatShotState(AIBATSTATE state) {
    State = state;
    line.reset();
    Object().SetLocalPosition(restPosition);
    if (state == AIBATSTATE::BLOCK) HoldUpright();
}

void AiBatShots::HoldUpright() {
    // The target has yet to move into the box of this stroke.
    line = Clamp(swingTarget->Object().Position().x, swingTarget->xClamp, swingTarget->xClampMax);
}

void AiBatShots::PhysicsStep() {
    if (!line) return;
    // The object is the top of the handle, and the toe stays out of the ground.
    const Vec3 target = swingTarget->Object().Position();
    Object().SetPosition({*line, std::max(target.y - AiBat::kBladeCenter.y, kBatLengthMetres), target.z});
}

} // namespace dm
