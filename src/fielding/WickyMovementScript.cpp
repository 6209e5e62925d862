/*
 * Gives the keeper his own watching, stump covering and throwing on top of the shared chase.
 * RunHappening sends him to the stumps unless he is chasing, covering or holding the ball, and the
 * covering flag then stops the watch and keeps his hands on until CoverStumps returns or
 * StopStumping cuts it short. ReturnRotate aims and throws from wherever he stands.
 */
#include "fielding/WickyMovementScript.h"

#include "batting/RunBetweenWickets.h"
#include "fielding/BallHandler.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"

namespace dm {
namespace {

using State = BallHandler::FIELDERSTATE;

constexpr std::string_view kCoverTag = "wStumpsCover";

constexpr float kMaxSpeed = 6.3F; // m/s
constexpr float kArenaRadius = 67.6F;
constexpr float kSteadySeconds = 0.1F; // before he turns to throw

/// His two places behind the stumps, and the point that he faces from either.
struct StumpMarks {
    Vec3 StumpLBPos{0.66F, 0, -10.32F};
    Vec3 StumpRBPos{-0.66F, 0, -10.32F};
    Vec3 StumpBRot{0.02F, 0, -10.87F};
};
constexpr StumpMarks kMarks;

constexpr float kOwnEndBehind = -28; // z: from nearer he throws at the far end, having nobody at his own
constexpr float kWellBackFrom = -12; // z: from here he pitches it short of the far stumps

// From (1, 0, -10) the box is x -0.5 to 0.15 and z 9.95 to 11.1; from z -20 it is z 8.9 to 10.05,
// and from z -30 his own end, -11.1 to -10.05.
AimBox AimFrom(Vec3 place) {
    const float left = place.x < 0 ? -0.15F : -0.5F;
    const float right = place.x < 0 ? 0.5F : 0.15F;
    const auto between = [&](float nearZ, float farZ) {
        return AimBox{{left, 0, nearZ}, {right, 0.1F, farZ}};
    };
    if (place.z < kOwnEndBehind) return between(-11.1F, -10.05F);
    return place.z <= kWellBackFrom ? between(8.9F, 10.05F) : between(9.95F, 11.1F);
}

} // namespace

WickyMovementScript::WickyMovementScript()
    : PlacedFielder({.tag = "wJustWatch",
                     .restSpeed = 1,
                     .runningFrom = 0.5F,
                     .predictDistanceWhenPlayerBowls = 0.2F}) {
    maxSpeed = kMaxSpeed;
    arenaRadius = kArenaRadius;
}

void WickyMovementScript::Enable() {
    PlacedFielder::Enable();
    Listen(RunBetweenWickets::RunHappening, &WickyMovementScript::StumpsCover);
}

void WickyMovementScript::LookAtBall() {
    if (!chasing && !covering) Schedule(BallWatch());
}

Routine WickyMovementScript::BallWatch() {
    fieldingScript->SetFielderState(State::STAND);
    while (MayWatch()) {
        WatchStep(kWatchSettleDegrees, kAtOnce);
        co_await NextFrame{};
    }
    fieldingScript->SetLegsWeight(0);
}

void WickyMovementScript::StumpsCover() {
    Log("Stumps Cover");
    if (chasing || covering || fieldingScript->HoldsBall()) return;
    covering = true;
    fieldingScript->StumpsColliderSize();
    fieldingScript->Capsule().SetEnabled(true);
    Schedule(StumpsCoverPos(), {.tag = kCoverTag, .policy = Policy::Abort});
}

Routine WickyMovementScript::StumpsCoverPos() {
    co_await NextFrame{};
    const Vec3 ballPos = TrackerPosition();
    // A ball at (3, 0, -15) passes both tests and sends him to x -0.66, across the stumps from it;
    // one at (3, 0, 5) sends him to 0.66.
    const bool stumpL = ballPos.x >= 0.5F && ballPos.z <= -8;
    fieldingScript->stumpL = stumpL;
    fieldingScript->Capsule().center = {stumpL ? 0.12F : -0.12F, 0.89F, 0.47F};
    const StumpsPost post{.StumpPos = stumpL ? kMarks.StumpRBPos : kMarks.StumpLBPos,
                          .StumpRot = kMarks.StumpBRot,
                          .maxSpeed = maxSpeed,
                          .arrivalRate = 6.5F,
                          .waitingRate = 6.5F,
                          .followRate = 6.5F,
                          .takeRate = 10.5F,
                          .takeRange = 3};
    co_await CoverStumps(post);
    // An lbw reset may already have cleared covering, and then his animation is left alone.
    if (std::exchange(covering, false)) fieldingScript->SetFielderState(State::FIELDSTAND);
}

void WickyMovementScript::StopStumping() {
    KillScheduled(kCoverTag);
    // The killed routine cannot clear this itself, and while it is set StumpsCover turns back at
    // once.
    covering = false;
}

void WickyMovementScript::StartReturnRotate() {
    Schedule(ReturnRotate());
}

Routine WickyMovementScript::ReturnRotate() {
    co_await Seconds{kSteadySeconds};
    const AimTolerance tolerance{.release = 5, .settle = 11};
    // Both the box and the end come from his position after the wait, with the same limit, so they
    // agree.
    co_await TurnAndThrow(AimFrom(Position()).Draw(), Position().z < kOwnEndBehind, tolerance, kAtOnce);
}

} // namespace dm
