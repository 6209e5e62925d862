/*
 * Runs the umpire through a delivery as two kinds of routine. CheckForLBW starts LBW, which raises
 * the shout, waits and hands over to Decide; AskToRun starts RunAside, which moves him square and
 * then turns him back to the pitch. The two meet in EventManager: checkingLBW holds the run back
 * during an appeal, and outLBW calls it off. ResetPosition ends whatever is still running and puts
 * him back for the next delivery.
 */
#include "match/UmpireScript.h"

#include "match/EventManager.h"
#include "match/UmpireAnimScript.h"
#include "platform/Platform.h"

namespace dm {

using enum UmpireAnimScript::UMPIRESTATE;

namespace {

// Leg before wicket; metres from the line of the middle stump.
constexpr float kAppealWidth = 0.16F;
constexpr float kAppealHeight = 0.81F;
constexpr double kPitchedInLine = 0.135;
constexpr float kPlumb = 0.11F;
/// The highest roll of 1 to 100 that gives a doubtful one out.
constexpr int kHighestOutRoll = 54;
constexpr float kSecondsToDecide = 2;
constexpr float kSecondsOfSignal = 1;

// Moving square; metres, m/s and degrees.
constexpr Vec3 kRightEnd{-15, 0, 13};
constexpr Vec3 kLeftEnd{15, 0, 13};
constexpr float kStandingYaw = 180.25F;
constexpr float kMaxSpeed = 5;
constexpr float kSpeedGainPerFrame = 0.2F;
constexpr float kRotateSpeed = 3;
constexpr float kRunningSpeed = 0.5F;
constexpr float kArrived = 0.3F;
constexpr float kFacingTolerance = 5;

} // namespace

UmpireScript& UmpireScript::Instance() {
    Ref<UmpireScript>& instance = soleInstance<UmpireScript>;
    if (!instance) instance = FindByName(kObjectName)->Get<UmpireScript>();
    return *instance;
}

void UmpireScript::Wake() {
    ClaimSoleInstance(*this);
}

void UmpireScript::Enable() {
    Listen(EventManager::NextDelivery, &UmpireScript::ResetPosition);
}

void UmpireScript::Start() {
    umpireAnim = Object().FindChild("UmpirePre")->Get<UmpireAnimScript>();
    ResetPosition();
}

void UmpireScript::ResetPosition() {
    // Stopping comes first. An LBW routine cut short never reaches its own last line, so
    // checkingLBW has to be cleared here, or the next RunAside would keep waiting on it.
    StopAllRoutines();
    EventManager::Instance().checkingLBW = false;
    pitchContact = Vec3{0};
    umpOnTheMove = false;
    umpireAnim->Reset();
    Object().SetPosition(kStartPos).SetRotation(FromYaw(kStandingYaw));
}

void UmpireScript::CheckForLBW() {
    const bool nearTheStumps = std::abs(padContact.x) <= kAppealWidth && padContact.y <= kAppealHeight;
    if (nearTheStumps && !EventManager::Instance().wicketDown) StartRoutine(LBW());
}

Routine UmpireScript::LBW() {
    EventManager& referee = EventManager::Instance();
    ShoutLBW.Raise();
    referee.checkingLBW = true;
    co_await Seconds{kSecondsToDecide};
    // A ball that went on from the pads to the stumps leaves nothing to decide.
    if (!referee.wicketDown) co_await Decide();
    referee.checkingLBW = false;
}

Routine UmpireScript::Decide() {
    const EventManager& referee = EventManager::Instance();
    if (referee.batHit || referee.caught || std::abs(double(pitchContact.x)) > kPitchedInLine) {
        umpireAnim->SetUmpireState(NOTOUT);
        NotOutLBW.Raise();
        co_return;
    }
    // Contact 0.05 from the middle stump is plumb and out. At 0.14 it is inside the appeal's 0.16
    // but outside 0.11, so a roll of 54 gives it out and 55 does not.
    const bool plumb = std::abs(padContact.x) <= kPlumb;
    if (!plumb) co_await NextFrame{};
    const bool out = plumb || RandomInt(1, 101) <= kHighestOutRoll;
    umpireAnim->SetUmpireState(out ? OUT : NOTOUT);
    co_await Seconds{kSecondsOfSignal};
    if (out) {
        GiveOut();
    } else {
        NotOutLBW.Raise();
    }
}

void UmpireScript::GiveOut() {
    EventManager& referee = EventManager::Instance();
    // Asked only now, after the second of signalling, so the state at this moment settles whether
    // the wicket counts; a refusal raises no event.
    if (!referee.CanTakeWicket()) return;
    OutLBW.Raise();
    referee.outLBW = true;
    referee.startOutCheerAudio();
}

void UmpireScript::StartUmpRunRight() {
    AskToRun(kRightEnd);
}

void UmpireScript::StartUmpRunLeft() {
    AskToRun(kLeftEnd);
}

void UmpireScript::AskToRun(Vec3 targetEnd) {
    // The first request wins: the flag stays set until ResetPosition, so a second call cannot
    // start a rival routine pulling him the other way.
    if (!std::exchange(umpOnTheMove, true)) StartRoutine(RunAside(targetEnd));
}

Routine UmpireScript::RunAside(Vec3 targetEnd) {
    const EventManager& referee = EventManager::Instance();
    while (!referee.running || referee.checkingLBW) co_await NextFrame{};
    if (referee.outLBW) co_return;

    // He stops where he is to signal a boundary.
    while (Distance(Object().Position(), targetEnd) >= kArrived && !referee.boundaryReached) {
        TurnTo(targetEnd - kStartPos);
        Object().SetPosition(MoveTowards(Object().Position(), targetEnd, FrameTime() * speed));
        speed = std::min(speed + kSpeedGainPerFrame, kMaxSpeed);
        umpireAnim->SetUmpireState(speed >= kRunningSpeed ? RUN : STAND);
        co_await NextFrame{};
    }
    if (umpireAnim->UmpireState() == RUN) umpireAnim->Reset();

    // The negated position points from him to the origin: from (-15, 0, 13) that is (15, 0, -13).
    const Vec3 toThePitch = -Object().Position();
    // TurnTo covers only a fraction of the remaining angle, about a tenth at 30 frames a second,
    // so he closes in ever more slowly and the loop has to accept a few degrees.
    while (AngleBetween(Object().Forward(), toThePitch) >= kFacingTolerance) {
        TurnTo(toThePitch);
        co_await NextFrame{};
    }
}

void UmpireScript::TurnTo(Vec3 direction) {
    Object().SetRotation(Slerp(Object().Rotation(), Facing(direction), FrameTime() * kRotateSpeed));
}

} // namespace dm
