/*
 * Bowls a match against the computer batsman, on top of the swipe handling in `SwipeBowling`. At
 * the start of an innings the two sides' levels become target width, swing and spin shares, and a
 * lead that biases the outcomes. For each ball `PrepareBall` starts a routine that waits for the
 * batsman, sets the field and then calls `SetLevel`, which opens the swipe input. Once the swipe
 * is graded, `Graded` gives the batsman his weights and control values and lets him choose, all
 * before the ball leaves.
 */
#include "bowling/PlayerBowling.h"

#include "batting/Batsmin.h"
#include "bowler/FieldChoice.h"
#include "bowler/OverPlan.h"
#include "bowling/BatsminAI.h"
#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "match/LenghtColorScript.h"
#include "platform/Platform.h"
#include "state/GameManager.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"
#include "state/Venues.h"

#include <utility>

namespace dm {
namespace {

constexpr float kMaxSpinBowlSpeed = 31;
// The release ceiling, 31, is below the swipe's own, 32. A short ball boosted to 32.7 is still
// graded at that speed, then held to 31 on release.
constexpr SwipeTuning::Kind kSpinner{
    8.5F, 32, 32, kMaxSpinBowlSpeed, {.verySlow = 16, .slow = 19, .quality{24, 29}}};

// The base class keeps a reference to this table, so it needs static storage. Rows of `levels` are
// indexed by `bowlerLevel`, and those of `kinds` by bowler type counted from `Fast`.
constexpr SwipeTuning kMatchTuning{
    .levels{{{{0, 0}, 0.45F, 0.35F},
             {{0.1F, 0.22F}, 1.95F, 0.75F},
             {{0.2F, 0.42F}, 2.45F, 1.05F},
             {{0.4F, 0.65F}, 2.95F, 1.25F},
             {{0.65F, 0.9F}, 3.65F, 1.55F},
             {{1.1F, 1.5F}, 4.45F, 1.8F}}},
    .kinds{{{12.3F, 43, 42.5F, 42.5F, {.verySlow = 23, .slow = 33, .quality{37.5F}}},
            {10.4F, 40, 38.5F, 38.5F, {.verySlow = 22, .slow = 28, .quality{36}, .slowerBall{29, 33}}},
            kSpinner,
            kSpinner}},
    .minBowlSpeed = 13,
    .readyDelay = 1,
    .paceRadii{0.11F, 0.14F, 0.14F, 0.11F, 0.27F, 0.37F, 0.14F},
    .spinRadii{0.32F, 0.32F, 0.32F, 0.1F, 0.27F, 0.12F, 0.6F},
    .fullTossZ = -9.8F,
    .shortPaceBoost = 1.75F,
    .shortSpinBoost = 0.7F,
    .shortSpinBounce = 0.77F,
    .shortSpinIsBad = true,
};

/// Bowler levels 1 to 5.
constexpr std::array kNonPredictability{0, 1, 3, 5, 8};
/// For a ball that is good in both speed and placement.
constexpr int kBonusSkill = 3;

/// Where along the pitch the computer batsman meets the ball.
constexpr float kPaceShotZ = -8.55F;
constexpr float kSpinShotZ = -8.7F;

// `readyDelay` comes on top of this, so the swipe opens 2.8 seconds after a new batsman's field is
// set.
constexpr float kNewFieldSeconds = 1.8F;

float BouncerAmountAt(int venue) {
    if (venue == kKinglandsVenue) return 0.84F;
    return venue == kArenaVenue || venue == kArenaNightVenue ? 0.835F : 0.83F;
}

} // namespace

PlayerBowling::PlayerBowling() : SwipeBowling(kMatchTuning) {}

void PlayerBowling::SartBowling() {
    batsminAIScript = FindByTag<BatsminAI>("BatAI");
    bouncerAmount = BouncerAmountAt(GameManager::Instance().venue);
    variationRun.Clear();
    WeighTeams();
}

void PlayerBowling::WeighTeams() {
    GameManager& game = GameManager::Instance();
    game.bowlTeamLvl = bowlingTeam->bwlLevel;
    const float levelDiff = std::max(0.0F, game.bowlTeamLvl - static_cast<float>(game.batTeamLvl));
    // The halving is in whole numbers: a lead of 1 gives 0, 5 gives 2, and 7 or more gives 3. A
    // weaker bowling side counts as level, never as negative.
    gameLenghtDiff = std::min(RoundToInt(levelDiff) / 2, 3);
    teamLevel = game.bowlTeamLvl / 1000;
    playerBowlDifficulty = levelDiff / 1000 + teamLevel + game.bowlingDifficulty;
}

void PlayerBowling::OversBowled() {
    // `BeginInnings` calls this as well, so the first over also starts with a fresh count.
    EventManager::Instance().noOfBouncers = 0;
    touchBowlScript->shortBall = true;
    SwipeBowling::OversBowled();
}

OverPlan PlayerBowling::ChooseBowler() const {
    const GameManager& game = GameManager::Instance();
    return PlanOver(gameLenght, oversCompleted, game.venue, UnlockScript::Instance());
}

void PlayerBowling::BowlDelivery() {
    lengthIndicator->NumberOfBouncesLeft();
    ApplyBackyardBalls();
    SwipeBowling::BowlDelivery();
}

void PlayerBowling::ApplyBackyardBalls() {
    // Reading the change also zeroes it, so it counts for one ball only, and is dropped when
    // `gardenRules` is off. With six balls to the over, 5 left and a change of 2 give
    // `numberOfBalls` 6 and `tempBallsNo` 1.
    const int change = std::exchange(EventManager::Instance().grDeliverys, 0);
    const int count = GameManager::Instance().gardenRules ? numberOfBalls + change : numberOfBalls;
    numberOfBalls = std::clamp(count, 0, kBallsPerOver);
    tempBallsNo = std::max(0, count - kBallsPerOver);
}

void PlayerBowling::PrepareBall() {
    SwipeBowling::PrepareBall();
    if (newBatsmin) return StartRoutine(SetNewField());
    batsmin->SetBatsmin();
    StartRoutine(SetField());
}

Routine PlayerBowling::SetField() {
    Log("set field");
    while (!batsminSet) co_await NextFrame{};
    const std::optional<int> plan = ChangeField(false);
    // When the change goes unnoticed, `fieldSetting` keeps its earlier value although the fielders
    // have moved.
    if (plan && BatsmanNoticesField()) batsminAIScript->fieldSetting = *plan;
    co_await NextFrame{};
    ReadyBatsmanAndBowler();
}

Routine PlayerBowling::SetNewField() {
    Log("set new field");
    while (!batsminSet) co_await NextFrame{};
    Log("set new field batter to set");
    ChangeField(true);
    co_await Seconds{kNewFieldSeconds};
    ReadyBatsmanAndBowler();
}

void PlayerBowling::ReadyBatsmanAndBowler() {
    batsminAIScript->AiFieldInfluenceA();
    // Assigned afresh for each ball, which also removes the bonus that `SetBatsmansEye` added for
    // the last one. It must precede `SetLevel`, which opens the input.
    batsminAIScript->bowlerNonPredictability = NonPredictability();
    SetLevel();
}

/// The computer batsman overlooks many a change of field, and goes on playing to the one before.
bool PlayerBowling::BatsmanNoticesField() const {
    if (gameLenght == 1 || gameLenght == 20) return false;
    // From here on only spin after the opening phase is left, and of that only leg spin to a
    // right-hander is noticed.
    if (IsOpeningPhase(gameLenght, oversCompleted) || !IsSpinner()) return true;
    return bowlerType == BowlerType::LegSpin && !isLeftHanded;
}

int PlayerBowling::NonPredictability() const {
    // Level 0 has no entry in the table and would index it at -1. Level 3 adds 3, level 5 adds 8.
    if (bowlerLevel == 0) return 0;
    return UnlockScript::Instance().tmb.at(bowlingTeam->bl) + kNonPredictability.at(bowlerLevel - 1);
}

void PlayerBowling::Graded(Placement placement, const SpeedGrade& speed) {
    const GradedDelivery delivery{.placement = placement,
                                  .variation = variation,
                                  .speed = speed,
                                  .curve = curve,
                                  .setupAttempt = variationRun.Add(variation),
                                  .batweaknessPace = batsmin->weaknessLevelPace,
                                  .batweaknessSpin = batsmin->weaknessLevelSpin};
    // The run is cleared only after `Add` has counted this ball, so a gift keeps its own
    // `setupAttempt` and the next ball starts a new run.
    if (IsGift(placement)) variationRun.Clear();
    batsminAIScript->baseShotZPos = IsSpinner() ? kSpinShotZ : kPaceShotZ;
    const ChaseBias bias = BiasFor(gameLenght, GameManager::Instance().targetTotal, gameLenghtDiff);
    batsminAIScript->weights = WeighOutcomes(delivery, bias);
    SetBatsmansEye(placement, speed);
    batsminAIScript->AiPickingIt();
}

void PlayerBowling::SetBatsmansEye(Placement placement, const SpeedGrade& speed) {
    BatsminAI& batsman = *batsminAIScript;
    const bool placementQuality = IsQuality(placement);
    // The bonus needs good speed and good placement together, and then counts twice: in
    // `deliveryControl` and in `bowlerNonPredictability`. Without good speed `deliveryControl` is
    // 0, however much the ball bends.
    const int bonusSkill = speed.speedQuality && placementQuality ? kBonusSkill : 0;
    const int curveAffect = BendSteps(curve, 10);
    batsman.deliveryControl = speed.speedQuality ? curveAffect + speed.controlBonus + bonusSkill : 0;
    batsman.noControl = speed.noControl;
    batsman.bowlerNonPredictability += bonusSkill;
}

} // namespace dm
