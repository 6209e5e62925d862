#include "batting/StrokeFitter.h"

#include "platform/Platform.h"
#include "platform/animation/AimSolver.h"
#include "platform/scene/Camera.h"

namespace dm {
namespace {

constexpr float kStepShare = 0.7F;     // of the way to the ball's line; the arms do the rest
constexpr float kContactShare = 0.95F; // a clip that aims this fully is at the moment of contact
constexpr float kLongestStepMetres = 0.35F;
constexpr float kStepInPerSecond = 45;
constexpr float kStepBackPerSecond = 6;
constexpr double kHoldStepSeconds = 0.6;

/// The point at depth `z` on the line from `eye` through `point`.
Vec3 InLineAt(Vec3 eye, Vec3 point, float z) {
    const float depth = point.z - eye.z;
    return std::abs(depth) < 1 ? point : eye + (point - eye) * ((z - eye.z) / depth);
}

} // namespace

void StrokeFitter::Adjust(Pose& pose) {
    if (!solver->IsLive() || pose.aim.placed <= 0) {
        StepAcross(pose);
        return;
    }
    const Vec3 ball = Object().WorldToLocal(solver->target->Position());
    const bool atContact = pose.aim.placed > kContactShare;
    if (atContact || GameTime() - lastStroke > kHoldStepSeconds) {
        eye = Object().WorldToLocal(camera->Object().Position());
    }
    const Vec3 seen = InLineAt(eye, ball, pose.aim.point.z);
    if (atContact) {
        lastStroke = GameTime();
        stepGoal = Clamp((seen.x - pose.aim.point.x) * kStepShare, -kLongestStepMetres, kLongestStepMetres);
    }
    StepAcross(pose);
    pose.aim.point += ball - seen;
}

void StrokeFitter::StepAcross(Pose& pose) {
    const bool holding = GameTime() - lastStroke < kHoldStepSeconds;
    const auto elapsed = static_cast<float>(GameTime() - std::exchange(lastDrawn, GameTime()));
    const float rate = holding ? kStepInPerSecond : kStepBackPerSecond;
    step = Lerp(step, holding ? stepGoal : 0, 1 - std::exp(-rate * elapsed));
    ShiftBody(pose, kRight * step);
}

} // namespace dm
