#include "bowling/AiBatsminAnimationScript.h"

#include "bowling/AiBatShots.h"
#include "bowling/SwingTargetScript.h"
#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "match/UmpireScript.h"
#include "platform/animation/AimSolver.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"

namespace dm {
namespace {

using Whole = AiBatsminAnimationScript::SBATSMINSTATE;
using Top = AiBatsminAnimationScript::SBATSMINSTATET;

/// The tag of the routines that move him on from a pose by themselves; a new pose kills them.
constexpr const char* kBatStop = "batStop";

constexpr float kGuardX = 0.055F; // metres to the leg side of middle stump
constexpr float kGuardZ = -9.29F;
constexpr float kBlockZ = -9.32F;
// He leans over his toes, so he is drawn this far to the leg side of his pads, and up the pitch.
constexpr Vec3 kFigureOffset{0.24F, 0, 0.15F};

constexpr float kWatchingAimWeight = 0.62F;
constexpr float smoothTime = 0.05F; // share of the way that the aim weight eases in a frame
constexpr float kAimWeightSnap = 0.02F;

constexpr double kFirstLookSeconds = 2; // into the innings
constexpr double kBeforeLookSeconds = 0.5;
constexpr double kLookSeconds = 4;
constexpr double kStrokeSeconds = 1.2;
constexpr double kRelaxSeconds = 0.3;
constexpr double kWindedSeconds = 5;
constexpr float kLongReactionSeconds = 4;
constexpr float kShortReactionSeconds = 2;
/// The running stops as the finger goes up and leaves him standing; he takes it in a beat later.
constexpr double kLbwReactionSeconds = 0.3;
constexpr int kUsualRestPercent = 67; // of his strokes are followed by the first of his two idle poses

} // namespace

void AiBatsminAnimationScript::Start() {
    touchBowling = FindByTag<TouchBowlingScript>("MainCamera");
    swingTarget = FindByTag<SwingTargetScript>("SwingTrackerTag");
    batShots = RHbat->Get<AiBatShots>();
    Schedule(sceneStart());
}

void AiBatsminAnimationScript::Enable() {
    Listen(EventManager::CutScene, &AiBatsminAnimationScript::StartBumbedScene);
    Listen(UmpireScript::OutLBW, &AiBatsminAnimationScript::StartOutLbw);
    // The next delivery kills a look-around, which must not leave the player waiting.
    Listen(EventManager::NextDelivery, &AiBatsminAnimationScript::StopObserving);
}

void AiBatsminAnimationScript::LateUpdate() {
    const float eased = Lerp(aimIK->weight, iKWeight, smoothTime);
    aimIK->weight = std::abs(eased - iKWeight) <= kAimWeightSnap ? iKWeight : eased;
}

void AiBatsminAnimationScript::SetAiBatState(SBATSMINSTATE state) {
    State = state;
    AnimComp->SetInt("AiBatState", state);
}

void AiBatsminAnimationScript::SetTopBatState(SBATSMINSTATET state) {
    StateT = state;
    AnimComp->SetInt("TopBatState", state);
}

void AiBatsminAnimationScript::SetStates(SBATSMINSTATE state, SBATSMINSTATET top) {
    SetAiBatState(state);
    SetTopBatState(top);
}

void AiBatsminAnimationScript::SetAimWeight(float weight) {
    iKWeight = weight;
    aimIK->weight = weight;
}

void AiBatsminAnimationScript::LowerBat() {
    batShots->SetAiBatShotState(AiBatShots::AIBATSTATE::READY);
}

void AiBatsminAnimationScript::SetRestBox() {
    swingTarget->zClamp = -8;
    swingTarget->zClampMax = -7.5F;
    OpenBox();
}

void AiBatsminAnimationScript::OpenBox() {
    swingTarget->xClamp = -1.15F;
    swingTarget->xClampMax = 1.15F;
    swingTarget->yClampMax = 2;
}

void AiBatsminAnimationScript::Righty() {
    TakeStance(false);
}

void AiBatsminAnimationScript::Lefty() {
    TakeStance(true);
}

void AiBatsminAnimationScript::TakeStance(bool leftHanded) {
    const float legSide = leftHanded ? 1 : -1;
    AnimComp->SetLayerWeight(0);
    AnimComp->SetBool("Mirror", leftHanded);
    AnimComp->Object().SetLocalPosition({legSide * kFigureOffset.x, 0, kFigureOffset.z});
    RHbat->SetActive(!leftHanded);
    LHbat->SetActive(leftHanded);
    for (const Ref<Collider>& collider : legSideColliders) {
        collider->center.x = std::copysign(collider->center.x, legSide);
    }
    Object().Parent()->SetPosition({legSide * kGuardX + xPosAdd, 0, kGuardZ}).SetLocalRotation(kNoRotation);
    six = false;
    currentPos = {legSide * kGuardX, 0, kBlockZ};
    swingTarget->swingReady();
    KillScheduled(kBatStop);
    batShots = FindByTag<AiBatShots>(leftHanded ? "ShotAnimTagLeft" : "ShotAnimTag");
    LowerBat();
}

void AiBatsminAnimationScript::Ready() {
    aimIK->SetEnabled(false);
    six = false;
    KillScheduled(kBatStop);
    if (observe) {
        SetStates(Whole::BETWEENSHOTS, Top::BETWEENSHOTS);
        Observe();
    } else if (!observing) {
        AnimComp->SetLayerWeight(0);
        LowerBat();
        TakeGuard();
    }
}

void AiBatsminAnimationScript::TakeGuard() {
    SetStates(Whole::READY, Top::READY);
    OpenBox();
    swingTarget->yClamp = 0.1F;
    swingTarget->swingReady();
    touchBowling->proceed = true;
}

Routine AiBatsminAnimationScript::sceneStart() {
    co_await Seconds{kFirstLookSeconds};
    // A quick player has bowled already.
    if (!EventManager::Instance().ballInPlay) Observe();
}

void AiBatsminAnimationScript::Observe() {
    observing = true;
    six = false;
    KillScheduled(kBatStop);
    headsup->SetText("WAIT");
    touchBowling->proceed = false;
    Schedule(lookAround());
}

Routine AiBatsminAnimationScript::lookAround() {
    aimIK->SetEnabled(false);
    co_await Seconds{kBeforeLookSeconds};
    LowerBat();
    SetStates(Whole::OBSERVE, Top::OBSERVE);
    co_await Seconds{kLookSeconds};
    observe = false;
    StopObserving();
    TakeGuard();
}

void AiBatsminAnimationScript::StopObserving() {
    observing = false;
    headsup->SetText("");
}

void AiBatsminAnimationScript::StartAimIK() {
    KillScheduled(kBatStop);
    aimIK->SetEnabled(true);
    iKWeight = kWatchingAimWeight;
}

void AiBatsminAnimationScript::StopAimIK() {
    if (!observe) Schedule(AimIKOff(false), {.tag = kBatStop, .policy = Policy::Abort});
}

void AiBatsminAnimationScript::StopAimIKPostShot() {
    Schedule(AimIKOffPS(), {.tag = kBatStop, .policy = Policy::Abort});
}

Routine AiBatsminAnimationScript::AimIKOffPS() {
    co_await Seconds{kStrokeSeconds};
    co_await AimIKOff(CosmeticInt(1, 101) > kUsualRestPercent);
}

Routine AiBatsminAnimationScript::AimIKOff(bool alternative) {
    swingTarget->startResetPos();
    alternative ? SetStates(Whole::BETWEENSHOTSB, Top::BETWEENSHOTSB)
                : SetStates(Whole::BETWEENSHOTS, Top::BETWEENSHOTS);
    LowerBat();
    iKWeight = 0;
    SetRestBox();
    co_await Seconds{kRelaxSeconds};
    swingTarget->swingReady();
    AnimComp->SetLayerWeight(0);
    aimIK->SetEnabled(false);
    six = false;
}

void AiBatsminAnimationScript::Run() {
    KillScheduled(kBatStop);
    aimIK->SetEnabled(false);
    AnimComp->SetLayerWeight(0);
    SetAiBatState(Whole::RUN);
    LowerBat();
}

void AiBatsminAnimationScript::StartBumbed() {
    KillScheduled(kBatStop);
    iKWeight = 0;
    if (!EventManager::Instance().isBBW) {
        AnimComp->SetLayerWeight(1);
        SetStates(Whole::BETWEENSHOTS, Top::HEADDROP);
    }
    aimIK->SetEnabled(false);
    SetRestBox();
    swingTarget->yClampMax = 2.1F;
}

void AiBatsminAnimationScript::StartBumbedScene() {
    KillScheduled(kBatStop);
    iKWeight = 0;
    if (EventManager::Instance().isBBW) return;
    SetAiBatState(Whole::BETWEENSHOTS);
    aimIK->SetEnabled(false);
    SetRestBox();
    // It sets how long the referee waits, so it is one of the match's draws.
    const int randomReaction = RandomInt(1, 101);
    Schedule(BumbedScene(randomReaction <= 50), {.tag = kBatStop});
}

Routine AiBatsminAnimationScript::BumbedScene(bool takesItHard) {
    const float cutTime = takesItHard ? kLongReactionSeconds : kShortReactionSeconds;
    EventManager::Instance().cutTime = cutTime;
    co_await NextFrame{};
    AnimComp->SetLayerWeight(takesItHard ? 0 : 1);
    takesItHard ? SetAiBatState(Whole::OUTBUMBED) : SetStates(Whole::BETWEENSHOTS, Top::FACEPALM);
    co_await Seconds{cutTime + 1};
    AnimComp->SetLayerWeight(0);
    SetAiBatState(Whole::BETWEENSHOTS);
}

void AiBatsminAnimationScript::StartOutLbw() {
    StartRoutine(OutLbw());
}

/// Given out leg before, he drops his head as he would when bowled, rather than stand as if nothing happened.
Routine AiBatsminAnimationScript::OutLbw() {
    co_await Seconds{kLbwReactionSeconds};
    StartBumbed();
}

void AiBatsminAnimationScript::StartFallover() {
    Schedule(FallOver());
}

Routine AiBatsminAnimationScript::FallOver() {
    KillScheduled(kBatStop);
    SetAimWeight(0);
    AnimComp->SetLayerWeight(0);
    SetStates(Whole::FALLOVER, Top::FALLOVER);
    aimIK->SetEnabled(false);
    SetRestBox();
    co_await Seconds{kWindedSeconds};
    EventManager::Instance().isBBW = false;
}

} // namespace dm
