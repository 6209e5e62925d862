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

constexpr Vec3 kStumpLBPos{0.66f, 0, -10.32f};
constexpr Vec3 kStumpRBPos{-0.66f, 0, -10.32f};
constexpr Vec3 kStumpBRot{0.02f, 0, -10.87f};

constexpr float kOwnEndBehind = -28; // z: from nearer he throws at the far end, having nobody at his own

AimBox AimFrom(Vec3 place) {
    const float left = place.x < 0 ? -0.15f : -0.5f;
    const float right = place.x < 0 ? 0.5f : 0.15f;
    const auto between = [&](float nearZ, float farZ) { return AimBox{{left, 0, nearZ}, {right, 0.1f, farZ}}; };
    if (place.z < kOwnEndBehind) return between(-11.1f, -10.05f);
    return place.z <= -12 ? between(8.9f, 10.05f) : between(9.95f, 11.1f);
}

} // namespace

WickyMovementScript::WickyMovementScript()
    : PlacedFielder({.restSpeed = 1, .runningFrom = 0.5f, .predictDistanceWhenPlayerBowls = 0.2f}) {
    maxSpeed = 6.3f;
    arenaRadius = 67.6f;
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
    const bool stumpL = ballPos.x >= 0.5f && ballPos.z <= -8;
    fieldingScript->stumpL = stumpL;
    fieldingScript->Capsule().center = {stumpL ? 0.12f : -0.12f, 0.89f, 0.47f};
    const StumpsPost post{.StumpPos = stumpL ? kStumpRBPos : kStumpLBPos,
                          .StumpRot = kStumpBRot,
                          .maxSpeed = maxSpeed,
                          .arrivalRate = 6.5f,
                          .waitingRate = 6.5f,
                          .followRate = 6.5f,
                          .takeRate = 10.5f,
                          .takeRange = 3};
    co_await CoverStumps(post);
    if (std::exchange(covering, false)) fieldingScript->SetFielderState(State::FIELDSTAND);
}

void WickyMovementScript::StopStumping() {
    KillScheduled(kCoverTag);
    covering = false;
}

void WickyMovementScript::StartReturnRotate() {
    Schedule(ReturnRotate());
}

Routine WickyMovementScript::ReturnRotate() {
    co_await Seconds{0.1};
    const AimTolerance tolerance{.release = 5, .settle = 11};
    co_await TurnAndThrow(AimFrom(Position()).Draw(), Position().z < kOwnEndBehind, tolerance, kAtOnce);
}

} // namespace dm
