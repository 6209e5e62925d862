/*
 * Places the bowler on his mark and runs him in a straight line to the crease. `StartPosition`
 * resets his fielding state and uses the controller's bowler type and batting side to choose the
 * mark, so both must be settled before it is called. The public run-up starters differ only in the
 * `RunUpPath` that they give to `RunUp`, which moves him frame by frame, pauses, and passes on to
 * `StartJustWatch`. The run leaves `speed` at zero for the next one.
 */
#include "bowler/BowlerRunUpScript.h"

#include "batting/Batsmin.h"
#include "batting/RunBetweenWickets.h"
#include "bowler/BowlerAnim.h"
#include "bowler/BowlingController.h"
#include "fielding/DestroyThrow.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"
#include "state/GameManager.h"

namespace dm {

// Where a run-up ends and its top speed. It stands outside the unnamed namespace because the class
// declaration names it in `RunUp`.
struct RunUpPath {
    Vec3 endPos;
    float maxSpeed;
};

namespace {

// Marks over the wicket; those round the wicket mirror them.
constexpr Vec3 kFastStartPos{0.907F, 0, 19};
constexpr Vec3 kSpinStartPos{1.42F, 0, 16.56F};
/// When the player bowls there is no run-up: the bowler waits where his follow-through would leave him.
constexpr Vec3 kFastStartPosPB{0.907F, 0, 8.2F};

// Metres a second. The strides of the bowling clips are made for these.
constexpr float kFastSpeed = 6.5F;
constexpr float kLeftFastSpeed = 6.1F;
constexpr float kSpinSpeed = 4;
constexpr float kSpeedGainPerFrame = 5;

// The run counts as over within 5 cm of its end, so the loop needs no exact match of
// floating-point positions.
constexpr float kArrivalDistance = 0.05F;
constexpr float kRecoverySeconds = 0.4F;
constexpr Vec3 kFieldingZoneCentre{0, 1, 3};
constexpr float kCatchRadius = 0.75F;

// Mirrors x only, so the distance down the pitch is kept: an end at x 0.657 becomes -0.657 with z
// still 7.6.
constexpr Vec3 Round(Vec3 overTheWicket) {
    return {-overTheWicket.x, overTheWicket.y, overTheWicket.z};
}

constexpr RunUpPath kFastRunUp{{0.907F, 0, 7.6F}, kFastSpeed};
constexpr RunUpPath kFastLRunUp{{0.657F, 0, 7.6F}, kLeftFastSpeed};
constexpr RunUpPath kFastLRunUpRound{Round(kFastLRunUp.endPos), kLeftFastSpeed};
constexpr RunUpPath kSpinRunUp{{0.55F, 0, 6.8F}, kSpinSpeed};
constexpr RunUpPath kSpinLRunUp{{0.43F, 0, 6.8F}, kSpinSpeed};
constexpr RunUpPath kSpinLRunUpRound{Round(kSpinLRunUp.endPos), kSpinSpeed};

} // namespace

void BowlerRunUpScript::Enable() {
    Listen(EventManager::NextDelivery, &BowlerRunUpScript::StartPosition);
    Listen(Batsmin::BatCutScene, &BowlerRunUpScript::StartPosition);
    Listen(RunBetweenWickets::RunHappening, &BowlerRunUpScript::StumpsCover);
    Listen(DestroyThrow::BallExit, &BowlerRunUpScript::Stand);
}

// The rotation must be stored and the controller found before `StartPosition`, which uses both.
void BowlerRunUpScript::Start() {
    controller = FindByTag<BowlingController>("BowlerTag");
    bowlerAnim = FindByTag<BowlerAnim>("BowlerAnimTag");
    normRotation = Object().Rotation();
    StartPosition();
}

// Runs on the next-delivery event and again from `BowlerScript::BallSpawn`, by which time the
// bowler and the striker are both known.
void BowlerRunUpScript::StartPosition() {
    ResetFielding();
    appealling = false;
    bowlerCollider->center = kFieldingZoneCentre;
    // The wide zone stays off on the mark and during the run, so a ball coming back cannot draw
    // him from his run-up.
    bowlerCollider->SetEnabled(false);
    catchCollider->radius = kCatchRadius;

    const GameManager& game = GameManager::Instance();
    if (game.playerIsBowling) bowlerAnim->SetBowlerState(BowlerAnim::BOWLERSTATE::FIELD);
    Object().SetRotation(normRotation).SetPosition(controller->BowlsRound() ? Round(Mark()) : Mark());
    if (!game.miniGame) RoundTheWicket.Raise();
}

// Gives the mark over the wicket; the caller mirrors it when a left-armer bowls to a left-hander.
Vec3 BowlerRunUpScript::Mark() const {
    if (GameManager::Instance().playerIsBowling) return kFastStartPosPB;
    return controller->IsSpinner() ? kSpinStartPos : kFastStartPos;
}

void BowlerRunUpScript::StartFastRunUp() {
    Schedule(RunUp(kFastRunUp));
}

void BowlerRunUpScript::StartLFastRunUp() {
    Schedule(RunUp(kFastLRunUp));
}

void BowlerRunUpScript::StartLFastRunUpRound() {
    Schedule(RunUp(kFastLRunUpRound));
}

void BowlerRunUpScript::StartSpinRunUp() {
    Schedule(RunUp(kSpinRunUp));
}

void BowlerRunUpScript::StartLSpinRunUp() {
    Schedule(RunUp(kSpinLRunUp));
}

void BowlerRunUpScript::StartLSpinRunUpRound() {
    Schedule(RunUp(kSpinLRunUpRound), {.tag = kWatchTag});
}

Routine BowlerRunUpScript::RunUp(RunUpPath path) {
    bowlerCollider->SetEnabled(false);
    // From rest the first frame covers no ground, because the speed rises after the move. A fast
    // bowler then goes 0, 5, 6.5 and holds there; a spinner is at his 4 by the second frame. The
    // fast run of 11.4 m thus takes about 1.8 seconds.
    while (Distance(Object().Position(), path.endPos) > kArrivalDistance) {
        Object().SetPosition(MoveTowards(Object().Position(), path.endPos, speed * FrameTime()));
        speed = Clamp(speed + kSpeedGainPerFrame, 0, path.maxSpeed);
        co_await NextFrame{};
    }
    // He stands still for the follow-through before he begins to watch the ball.
    co_await Seconds{kRecoverySeconds};
    speed = 0;
    StartJustWatch();
}

} // namespace dm
