/*
 * Prepares the computer batsman for each delivery and decides how he will meet it. The
 * NextDelivery event starts a short countdown in `FrameUpdate`, after which `BatsmenReady` resets
 * his state, decides on slogging and takes a guard. `AiFieldInfluenceA` then has to read the field
 * before `AiPickingIt` runs, because the direction is drawn from the zones that it stores.
 * `AiPickingIt` settles whether he is beaten, picks the direction and hands the outcome bands to
 * the ball watch. His aggression is shared with the `EventManager` and carries over between
 * deliveries.
 */
#include "bowling/BatsminAI.h"

#include "batting/Batsmin.h"
#include "batting/RunBetweenWickets.h"
#include "bowling/AiBat.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/PlayerBowling.h"
#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "match/LenghtColorScript.h"
#include "match/NeutralScript.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr float kGettingReadySeconds = 1;
constexpr int kSlogAggression = 10;
constexpr float kMostSlogLoft = 5; // m/s upward

// When he slogs, by the rates in runs an over: chasing, while the asking rate is this high once the first
// over is done, or this high when told to go for it; batting first, in the last over, or while the rate so
// far is this low when told to go for it.
constexpr int kSlogChasingFromRate = 13;
constexpr int kSlogChasingFromBall = 7;
constexpr int kSlogGoingForItFromRate = 10;
constexpr int kSlogInLastBalls = 6;
constexpr int kSlogGoingForItUpToRate = 7;

constexpr Vec3 kBlockingBladeSize{AiBat::kBladeSize.x, AiBat::kBladeSize.y, 0.22F};
constexpr Vec3 kBlockingBladeCenter{0, AiBat::kBladeCenter.y, -0.05F};

/// A right-hander's guard; a left-hander's is its mirror image.
struct Guard {
    int upToRoll; ///< Of 100.
    float stanceXAdd;
    float xStanceEffect;
    const char* name;
    const char* leftName;
};

// The limits are cumulative, which gives chances of 60, 12 and 28 in 100. They must rise and end
// at 100, because `RollStance` uses the guard it finds without checking that there is one.
constexpr Guard kGuards[] = {
    {60, 0, 0, "normalStance", "normalStance"},
    {72, 0.1F, 0.07F, "StartCloseUp", "StartCloseUpLeft"},
    {100, -0.15F, -0.1F, "StartOpenUp", "StartOpenUpLeft"},
};

// A ball that pitches nearer the bowler than this is short.
constexpr float kShortPaceZ = -2.98F;
// Greater z is nearer the bowler, so a ball that pitches at -3.5 is short from a spinner but not
// from a pace bowler.
constexpr float kShortSpinZ = -4.15F;
constexpr float kYorkerZ = -8.7F; // a fuller ball has no room to turn
constexpr float kTurnPerBendMetres = 0.4F;

} // namespace

void BatsminAI::Start() {
    sBatsminAnimations = FindByTag<AiBatsminAnimationScript>("StrikeAniTag");
    lineUp = FindByTag<Batsmin>("BatsminTag");
    shotMadeScript = FindByTag<NeutralScript>("NoteTag");
    touchBowling = FindByTag<TouchBowlingScript>("MainCamera");
    playerBowling = FindByTag<PlayerBowling>("BowlerTag");
    lengthIndicatorScript = FindByTag<LenghtColorScript>("LenghtTag");
    runBetweenAI = FindByTag<RunBetweenWickets>("OtherBatsmin");
    source = Object().Get<SoundSource>();
    EventManager::Instance().shotMadeDisBall = false;
}

void BatsminAI::Enable() {
    Listen(EventManager::NextDelivery, &BatsminAI::StartBatsmenReady);
}

void BatsminAI::StartBatsmenReady() {
    wait = true;
}

void BatsminAI::FrameUpdate() {
    if (!wait) return;
    waitTime -= FrameTime();
    if (waitTime <= 0) {
        // Rewound now so that the next delivery gets a full countdown.
        waitTime = kGettingReadySeconds;
        wait = false;
        BatsmenReady();
    }
}

void BatsminAI::ZoneEnter(Collider& other) {
    ballRbody = other.AttachedBody();
    sBatsminAnimations->StartAimIK();
}

void BatsminAI::BatsmenReady() {
    Log("BatsmenReady before wait");
    sBatsminAnimations->StopAimIK();
    Log("BatsmenReady");
    // Picks up the value that `AiPickingIt` wrote back for the previous delivery. It has to come
    // before `CompareLevels` and the rest only in so far as this delivery's reading starts from
    // it.
    currentAgg = EventManager::Instance().currentAgg;
    ballPos = predictPos = Vec3{0};
    zPitchAdd = 0;
    AICollider->SetEnabled(true);
    SetSolid(true);
    SizeBlade(false);
    SetSlogging(ShouldSlog());
    RollStance();
    CompareLevels();
    sBatsminAnimations->Ready();
}

void BatsminAI::SetSolid(bool solid) {
    // Only the handle and blade of the hand he bats with are switched; the other pair is left as
    // it is.
    for (const Ref<Collider>& collider :
         {islefty ? lHandle : rHandle, islefty ? lBlade : rBlade, rPadCollider, lPadCollider, body}) {
        collider->SetEnabled(solid);
    }
}

void BatsminAI::SizeBlade(bool blocking) {
    (islefty ? lBlade : rBlade)
        ->Box(blocking ? kBlockingBladeSize : AiBat::kBladeSize,
              blocking ? kBlockingBladeCenter : AiBat::kBladeCenter);
}

bool BatsminAI::ShouldSlog() const {
    const EventManager& referee = EventManager::Instance();
    const GameManager& game = GameManager::Instance();
    if (referee.currentAgg < kSlogAggression) return false;
    const bool chasing = !game.willBatAndBowl || game.hasBatted;
    if (chasing) {
        // An asking rate of 13 is enough from the seventh ball on; a rate of 10 to 12 needs
        // `goForIt`.
        return (referee.runsRequired >= kSlogChasingFromRate &&
                playerBowling->totalBallsBowled >= kSlogChasingFromBall) ||
               (referee.runsRequired >= kSlogGoingForItFromRate && referee.goForIt);
    }
    // In a first innings `runsRequired` is the scoring rate so far.
    return referee.remainingBalls <= kSlogInLastBalls ||
           (referee.runsRequired <= kSlogGoingForItUpToRate && referee.goForIt);
}

void BatsminAI::SetSlogging(bool slogging) {
    // Everything is set in both cases, so that nothing from an earlier slog lingers into a normal
    // delivery.
    slogLevel = slogging ? lineUp->slogLevel : 0;
    slogMissLevel = slogging ? lineUp->slogMissLevel : 0;
    powerUP = slogging ? RandomFloat(0, kMostSlogLoft) : 0;
    powerRing->SetActive(slogging);
    powerElectric->SetEnabled(slogging);
    runBetweenAI->timings = slogging ? kSlogRunning : kNormalRunning;
}

void BatsminAI::RollStance() {
    const int roll = RandomInt(1, 101);
    const Guard& guard =
        *std::ranges::find_if(kGuards, [roll](const Guard& each) { return roll <= each.upToRoll; });
    // Mirrors the guard: the open one moves a right-hander by -0.15 and a left-hander by +0.15.
    const float offSide = islefty ? -1 : 1;
    playerBowling->stanceXAdd = offSide * guard.stanceXAdd;
    xStanceEffect = offSide * guard.xStanceEffect;
    Log(islefty ? guard.leftName : guard.name);
}

void BatsminAI::CompareLevels() {
    const GameManager& game = GameManager::Instance();
    const int minDiff = -10;
    const int maxDiff = game.bowlingDifficulty > 0 ? 5 : 10;
    // Never negative: levels of 80 against 60 give 0.4 m/s, and a weaker side gets 0.
    levelDiff = 2 * std::max(0.0F, static_cast<float>(game.batTeamLvl) - game.bowlTeamLvl) / 100;
    // Measured against this bowler and not his team. A lead of 20 is cut to 10, or to 5 when
    // `bowlingDifficulty` is above 0.
    levelDiffInt = std::clamp(game.batTeamLvl - lineUp->bowlerLevel, minDiff, maxDiff);
}

void BatsminAI::AiFieldInfluenceA() {
    Log("AiField Influence A");
    const FieldReading* field = ReadField(fieldSetting);
    // An unknown plan leaves the zones and glance height from the last reading in place.
    if (field == nullptr) return;
    zones = field->zones;
    glanceHeight = levelDiff;
    if (field->glanceHigh > 0) {
        glanceHeight +=
            RandomFloat(field->glanceLow, field->glanceHigh - GameManager::Instance().batGlanceHeight);
    }
}

void BatsminAI::AiPickingIt() {
    Log("AiPickingIt");
    const int minAgg = lineUp->onStrikeBatsmenLevel;
    const int maxAgg = 100 - bowlerNonPredictability;
    // The batsman's level is applied last, so it wins when the two limits cross: level 70 against
    // a ceiling of 60 gives 70. std::clamp would not allow crossed limits.
    currentAgg = std::max(minAgg, std::min(currentAgg, maxAgg));
    EventManager::Instance().currentAgg = currentAgg;
    // With aggression 60 and no adjustments he is beaten by rolls 61 to 100; a `deliveryControl`
    // of 10 widens that to 51 to 100.
    const int AiEye = std::clamp(RandomInt(1, 101) + deliveryControl - noControl, 1, 100);
    const OutcomeFactors factors{.beaten = AiEye > currentAgg,
                                 .batLevel = lineUp->onStrikeBatsmenLevel,
                                 .bowlerNonPredictability = bowlerNonPredictability,
                                 .slogLevel = slogLevel,
                                 .slogMissLevel = slogMissLevel,
                                 .teamLvlMoreBoundrys = teamLvlMoreBoundrys,
                                 .teamLvlLessBoundrys = teamLvlLessBoundrys,
                                 .levelDiffInt = levelDiffInt};
    ShotPlacement();
    StartBallWatch(OutcomeBands::Of(weights, factors));
}

void BatsminAI::ShotPlacement() {
    Log("ShotPlacement");
    const bool spinner = playerBowling->IsSpinner();
    const bool turns = spinner && ballPitchPos.z >= kYorkerZ;
    // Allows for the turn after pitching: a spinner's `curve` of 0.5 shifts the ball 0.2 m in his
    // judgement.
    const float curveAffect = turns ? kTurnPerBendMetres * curve : 0;
    const bool shortBall = ballPitchPos.z > (spinner ? kShortSpinZ : kShortPaceZ);
    angle = DrawShotDirection(zones, islefty, shortBall, ballPitchPos.x + xStanceEffect + curveAffect,
                              bowledAngle);
}

} // namespace dm
