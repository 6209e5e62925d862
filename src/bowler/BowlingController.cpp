/*
 * Counts the balls and overs of an innings and carries it from one delivery to the next.
 * `StartInnings` sets the counters and hands over to `BeginInnings`; `OversBowled` then either
 * schedules `BowlOver` or ends the innings. Each next-delivery event leads to `BowlDelivery`,
 * which prepares a ball through the subclass or, when six have been counted, changes over and
 * returns to `OversBowled`. `Release` does the counting, so `numberOfBalls` already includes a
 * ball in flight.
 */
#include "bowler/BowlingController.h"

#include "batting/Batsmin.h"
#include "bowler/BowlerAnim.h"
#include "bowler/BowlerRunUpScript.h"
#include "bowler/FieldChoice.h"
#include "bowler/Launch.h"
#include "bowler/OverPlan.h"
#include "bowler/PitchMarker.h"
#include "fielding/FieldPlacings.h"
#include "match/EventManager.h"
#include "match/LenghtColorScript.h"
#include "match/Pitch.h"
#include "match/PlayerLooks.h"
#include "match/UIScript.h"
#include "platform/Platform.h"
#include "platform/physics/Body.h"
#include "platform/render/Trail.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/Teams.h"
#include "tournaments/ButtonFunctions.h"

#include <utility>

namespace dm {
namespace {

constexpr float kLegSpinTorque = 60;
constexpr float kSeamTorque = 20;

} // namespace

// With 5 overs, 2 completed and 3 balls bowled, this is 6 * 3 - 3 = 15. The floor of zero covers
// counters that have run past the end of the innings.
int BowlingController::BallsLeft() const {
    return std::max(0, kBallsPerOver * (gameLenght - oversCompleted) - numberOfBalls);
}

ReleaseSide BowlingController::Side() const {
    if (!leftHander) return ReleaseSide::RightArm;
    return BowlsRound() ? ReleaseSide::LeftArmRound : ReleaseSide::LeftArm;
}

void BowlingController::Enable() {
    // The referee also raises the event to put the field back for a super over.
    Listen(EventManager::NextDelivery, [this] {
        if (!EventManager::Instance().resultChecked) BowlDelivery();
    });
    Listen(ButtonFunctions::sOver, &BowlingController::StartSuperOver);
}

void BowlingController::Start() {
    bowlingTeam = FindByTag<Teams>("TeamsTag");
    fieldPlacings = FindByTag<FieldPlacings>("TeamsTag");
    pitch = FindByTag<Pitch>("PitchColliderTag");
    pitchMarker = FindByTag<PitchMarker>("PitchMarkerTag");
    lengthIndicator = FindByTag<LenghtColorScript>("LenghtTag");
    bowlerAnim = FindByTag<BowlerAnim>("BowlerAnimTag");
    runUp = FindByTag<BowlerRunUpScript>("RunUpTag");
    batsmin = FindByTag<Batsmin>("BatsminTag");

    const GameManager& game = GameManager::Instance();
    // The saved counters are taken up only for a loaded match outside the `miniBowl` challenge;
    // otherwise the innings starts at nought.
    StartInnings(game.loadedMatch && !game.miniBowl);
}

void BowlingController::StartSuperOver() {
    EventManager::Instance().resultPanel->SetActive(false);
    SetTimeScale(1);
    // Routines left from the last innings must stop before `StartInnings`, which schedules new
    // ones; in the other order the new ones would be stopped too.
    StopAllRoutines();
    StartInnings(false);
}

// The counters are published before `BeginInnings`, so a fresh innings also overwrites the saved
// over and balls with zeros.
void BowlingController::StartInnings(bool resume) {
    const DataManager& data = DataManager::Instance();
    gameLenght = GameManager::Instance().gameType;
    maxBalls = kBallsPerOver * gameLenght;
    oversCompleted = resume ? data.oversBowled : 0;
    numberOfBalls = resume ? data.noOfBalls : 0;
    tempBallsNo = 0;
    isBowling = true; // or the line-up, as it reports in, could set off a delivery
    PublishCount();
    BeginInnings();
}

/// The display and a resumed match both need the over and its balls to change together.
void BowlingController::PublishCount() {
    DataManager& data = DataManager::Instance();
    uiScript->over = data.oversBowled = oversCompleted;
    uiScript->ballsInOver = data.noOfBalls = numberOfBalls;
}

void BowlingController::OversBowled() {
    Log("overs bowled");
    // In an innings of 5 overs, a count of 4 brings on the last over and a count of 5 ends the
    // innings.
    if (oversCompleted < gameLenght) {
        Schedule(BowlOver());
    } else {
        EndInnings();
    }
}

void BowlingController::EndInnings() {
    Log("innings complete");
    uiScript->ballsInOver = tempBallsNo;
    GameManager& game = GameManager::Instance();
    // The conditional picks which flag to set: the player's bowling innings marks `hasBowled`, his
    // batting innings `hasBatted`.
    if (!game.miniGame) (game.playerIsBowling ? game.hasBowled : game.hasBatted) = true;

    EventManager& referee = EventManager::Instance();
    // A result already checked is not settled a second time.
    if (referee.resultChecked) return;
    game.miniGame ? referee.CheckMiniResult() : referee.CheckBothInnings();
}

/// The new bowler comes on before the break: the batsmen change ends during it, and the camera and the wide
/// zones are placed then, for his arm.
Routine BowlingController::BowlOver() {
    Log("bowl over");
    // When the plan names no bowler, the present one carries on.
    BringOn(ChooseOver().bowlerNo.value_or(bowlerNo));
    co_await Seconds{overBreak};
    // Drawn once for the over, so every choice of field within it works from the same draw.
    fieldDecide = RandomInt(0, 2);
    // The resumed counters have been used by now.
    GameManager::Instance().loadedMatch = false;
    // Goes through the virtual call, so the subclass prepares as for any ball. A match resumed
    // after 3 balls goes on with the fourth.
    BowlDelivery();
}

// `at` throws for a row outside the side, before any of the bowler's fields has been changed.
void BowlingController::BringOn(int row) {
    const PlayerAtt& bowler = bowlingTeam->Bowlers.at(row);
    bowlerNo = row;
    bowlerType = bowler.bowlType;
    bowlerLevel = bowler.bowlLevel;
    uiScript->bowlerUIText->SetText(bowler.name);
    TakeLooks(row);
}

void BowlingController::TakeLooks(int row) {
    const PlayerAtt& bowler = bowlingTeam->Bowlers.at(row);
    // `batType` serves as the bowling arm here: true means left.
    leftHander = bowler.batType;
    // Without a figure to dress, the arm is still set, since `Side` depends on it.
    if (bowlerLooks) bowlerLooks->Dress(bowler.skinType, bowler.beard, bowler.beardColor);
}

// The over is checked here and not at the release, so that the last ball can be settled first. A
// wide on the sixth brings the count from 6 back to 5, and another ball is bowled.
void BowlingController::BowlDelivery() {
    Log("BowlDelivery");
    // Comes before the check for a full over, so `isBowling` also holds through the break between
    // overs.
    TakeBall();
    if (numberOfBalls >= kBallsPerOver) return ChangeOver();
    variation = DeliveryVariation::None;
    GameManager::Instance().pMarkerSpecial = false;
    // Takes any correction since the release, such as a wide, to the display and the saved count.
    PublishCount();
    PrepareBall();
}

void BowlingController::TakeBall() {
    EventManager& referee = EventManager::Instance();
    referee.leftHandBowler = leftHander;
    referee.ballCollected = true;
    isBowling = true;
    // The flags above are needed even where there is no animated bowler, so the return comes after
    // them.
    if (!bowlerAnim) return;
    bowlerAnim->StartStand();
    bowlerAnim->bowlerHasBall = true;
    bowlerAnim->BallInHand();
}

// `OverComplete` runs while the old count still stands. Both counters then change before they are
// published: 3 overs and 6 balls become 4 overs and 0 balls, with no half-changed state shown or
// saved.
void BowlingController::ChangeOver() {
    OverComplete();
    ++oversCompleted;
    numberOfBalls = 0;
    PublishCount();
    if (batsmin) batsmin->StartSwapBatsmen();
    OversBowled();
}

std::optional<int> BowlingController::ChangeField(bool newStriker) {
    EventManager& referee = EventManager::Instance();
    // The request for a fresh field is used up here, even if the plan turns out to be the same.
    newBatsmin = false;
    const int plan = ChooseFieldPlan({.gameLenght = gameLenght,
                                      .oversCompleted = oversCompleted,
                                      .bowlerType = bowlerType,
                                      .leftHandedStriker = isLeftHanded,
                                      .newStriker = newStriker,
                                      .runsRequired = referee.runsRequired,
                                      .fieldDecide = fieldDecide});
    // Stores the new plan and compares the old one with it. `fieldPlan` starts empty, which equals
    // no plan number, so the first call always places the field; a repeated plan moves nobody and
    // gives no message.
    if (std::exchange(fieldPlan, plan) == plan) return std::nullopt;
    fieldPlacings->ApplyPlan(plan);
    fieldRadar->cell = plan;
    referee.feedBack = "Field change";
    referee.Feedback();
    return plan;
}

// `isSpin` is cleared with the rest, so a caller that needs it must set it afterwards.
void BowlingController::ClearBallFlags() {
    EventManager& referee = EventManager::Instance();
    referee.perDeliveryChecks = 0;
    referee.fielded = referee.caught = referee.groundHit = false;
    referee.block = referee.isSpin = referee.shotMadeDisBall = false;
}

void BowlingController::Release(const Aim& aim, float speed, Color changeColor, bool legSpin) {
    if (bowlerAnim) bowlerAnim->BallInHand();
    const Ref<SceneObject> ballInstance = ballTemplate.Copy(ReleasePoint(Side()));
    ballInstance->GetInChildren<Trail>()->material->tint = changeColor;
    Body& body = *ballInstance->Get<Body>();
    // The aim supplies the direction and `speed` the length of the velocity.
    body.velocity = aim.Forward() * speed;
    // Leg spin turns the ball about the aim's up axis with 60; other balls turn about its right
    // axis with 20.
    body.AddTorqueImpulse(legSpin ? aim.Up() * kLegSpinTorque : aim.Right() * kSeamTorque);

    // The ball has left the hand, so the referee may settle it from here on.
    isBowling = false;
    // The display counts the ball at once, while the saved count waits for the next
    // `PublishCount`. A match saved with the ball in flight therefore does not include it.
    uiScript->ballsInOver = ++numberOfBalls;
    ++totalBallsBowled;
}

} // namespace dm
