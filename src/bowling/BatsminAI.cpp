#include "bowling/BatsminAI.h"

#include "batting/Batsmin.h"
#include "batting/RunBetweenWickets.h"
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

/// A right-hander's guard; a left-hander's is its mirror image.
struct Guard {
    int upToRoll; ///< Of 100.
    float stanceXAdd;
    float xStanceEffect;
    const char* name;
    const char* leftName;
};

constexpr Guard kGuards[] = {
    {60, 0, 0, "normalStance", "normalStance"},
    {72, 0.1f, 0.07f, "StartCloseUp", "StartCloseUpLeft"},
    {100, -0.15f, -0.1f, "StartOpenUp", "StartOpenUpLeft"},
};

// A ball that pitches nearer the bowler than this is short; nearer the stumps than this, it has no room to
// turn.
constexpr float kShortPaceZ = -2.98f;
constexpr float kShortSpinZ = -4.15f;
constexpr float kYorkerZ = -8.7f;
constexpr float kTurnPerBendMetres = 0.4f;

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
    if (!wait) {
        return;
    }
    waitTime -= FrameTime();
    if (waitTime <= 0) {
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
    sBatsminAnimations->StopAimIK();
    Log("BatsmenReady");
    currentAgg = EventManager::Instance().currentAgg;
    ballPos = predictPos = Vec3{0};
    zPitchAdd = 0;
    AICollider->SetEnabled(true);
    SetSolid(true);
    SetBladeDepth(0.125f, -0.03f);
    SetSlogging(ShouldSlog());
    RollStance();
    CompareLevels();
    sBatsminAnimations->Ready();
}

void BatsminAI::SetSolid(bool solid) {
    for (const Ref<Collider>& collider :
         {islefty ? lHandle : rHandle, islefty ? lBlade : rBlade, rPadCollider, lPadCollider, body}) {
        collider->SetEnabled(solid);
    }
}

void BatsminAI::SetBladeDepth(float depth, float centerZ) {
    (islefty ? lBlade : rBlade)->Box({0.145f, 0.711f, depth}, {0, -0.506f, centerZ});
}

bool BatsminAI::ShouldSlog() const {
    const EventManager& referee = EventManager::Instance();
    const GameManager& game = GameManager::Instance();
    if (referee.currentAgg < kSlogAggression) {
        return false;
    }
    const bool chasing = !game.willBatAndBowl || game.hasBatted;
    if (chasing) {
        return (referee.runsRequired >= 13 && playerBowling->totalBallsBowled >= 7) ||
               (referee.runsRequired >= 10 && referee.goForIt);
    }
    // In a first innings `runsRequired` is the scoring rate so far.
    return referee.remainingBalls <= 6 || (referee.runsRequired <= 7 && referee.goForIt);
}

void BatsminAI::SetSlogging(bool slogging) {
    slogLevel = slogging ? lineUp->slogLevel : 0;
    slogMissLevel = slogging ? lineUp->slogMissLevel : 0;
    powerUP = slogging ? RandomFloat(0, 5) : 0;
    powerRing->SetActive(slogging);
    powerElectric->SetEnabled(slogging);
    runBetweenAI->timings = slogging ? kSlogRunning : kNormalRunning;
}

void BatsminAI::RollStance() {
    const int roll = RandomInt(1, 101);
    const Guard& guard =
        *std::ranges::find_if(kGuards, [roll](const Guard& each) { return roll <= each.upToRoll; });
    const float offSide = islefty ? -1 : 1;
    playerBowling->stanceXAdd = offSide * guard.stanceXAdd;
    xStanceEffect = offSide * guard.xStanceEffect;
    Log(islefty ? guard.leftName : guard.name);
}

void BatsminAI::CompareLevels() {
    const GameManager& game = GameManager::Instance();
    const int minDiff = -10;
    const int maxDiff = game.bowlingDifficulty > 0 ? 5 : 10;
    levelDiff = 2 * std::max(0.0f, static_cast<float>(game.batTeamLvl) - game.bowlTeamLvl) / 100;
    levelDiffInt = std::clamp(game.batTeamLvl - lineUp->bowlerLevel, minDiff, maxDiff);
}

void BatsminAI::AiFieldInfluenceA() {
    Log("AiField Influence A");
    const FieldReading* field = ReadField(fieldSetting);
    if (field == nullptr) {
        return;
    }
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
    currentAgg = std::max(minAgg, std::min(currentAgg, maxAgg));
    EventManager::Instance().currentAgg = currentAgg;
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
    Schedule(BallWatch(OutcomeBands::Of(weights, factors)),
             {.tag = "ballWatch", .policy = Policy::Overwrite});
}

void BatsminAI::ShotPlacement() {
    Log("ShotPlacement");
    const bool spinner = playerBowling->IsSpinner();
    const bool turns = spinner && ballPitchPos.z >= kYorkerZ;
    const float curveAffect = turns ? kTurnPerBendMetres * curve : 0;
    const bool shortBall = ballPitchPos.z > (spinner ? kShortSpinZ : kShortPaceZ);
    angle = DrawShotDirection(zones, islefty, shortBall, ballPitchPos.x + xStanceEffect + curveAffect);
}

} // namespace dm
