#include "batting/HitBallLaunch.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/BatsminAI.h"
#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "match/LenghtColorScript.h"
#include "match/NeutralScript.h"
#include "platform/physics/Physics.h"

// The computer batsman at the crease: he watches the ball, picks a stroke, times it and hits.
namespace dm {
namespace {

using namespace intervals;

constexpr float kSwingPointZ = -7.13F; // he starts his stroke at a ball of no pace that he expects here
constexpr float kDuckHeight = 1.95F;
constexpr float kHeadHeight = 1.82F;
constexpr float kLowestHitMetres = 0.066F;
constexpr float kEdgeScatterDegrees = 20;
constexpr Interval kThreateningLine = Closed(-0.2, 0.45); // for a right-hander; he may leave any other
constexpr Color orange{1, 0.65F, 0, 1};

/// He commits early to a block or a miss, and waits on a ball that he will hit.
float SwingLead(AiShotOutcome outcome, float speedLead) {
    switch (outcome) {
    case AiShotOutcome::Block: return speedLead + 0.4F;
    case AiShotOutcome::Miss: return speedLead + 0.2F;
    default: return speedLead * 0.8F;
    }
}

} // namespace

/// How the ball comes off the bat for an outcome. Speeds are m/s.
struct BatsminAI::Hit {
    /// How cleanly it is struck: each grade feels the factors of those before it.
    enum class Contact {
        Edge,   ///< Scattered, and gets nothing from the bat.
        Soft,   ///< Gains the bat's power.
        Middle, ///< Loses what the stroke gives up, and is kept down after a glance.
    };

    const char* name;
    Contact contact;
    Interval shotPower;
    Interval randomUp;
    Color hitColor;
    SoundClip BatsminAI::*clip;
    HitSound sound;
    bool fixedLoft = false; ///< Neither slogging nor the close catchers change its height.
    bool feelsLevel = true; ///< A stronger side hits it harder.
};

const BatsminAI::Hit& BatsminAI::HitFor(AiShotOutcome shot) const {
    using enum Hit::Contact;
    // clang-format off
    static constexpr Hit crap      {"poor",  Edge,   Closed(8, 18),  Closed(-5, 15),    kRed,    &BatsminAI::hitNorm, kMishitSound};
    static constexpr Hit early     {"Early", Soft,   Closed(18, 24), Closed(-5, 5),     orange,  &BatsminAI::hitNorm, kMishitSound};
    static constexpr Hit ok        {"Runs",  Middle, Closed(26, 29), Closed(-5, 2),     kYellow, &BatsminAI::hitNorm, kPushSound};
    static constexpr Hit good      {"4",     Middle, Closed(31, 35), Closed(-3, 4.5),   kGreen,  &BatsminAI::hitHard, kFirmSound};
    static constexpr Hit spinSix   {"6",     Middle, Closed(33, 35), Closed(-3, 4.5),   kGreen,  &BatsminAI::hitMax,  kSixSound, false, false};
    static constexpr Hit glancedSix{"6",     Middle, Closed(33, 36), Closed(-3, 8.5),   kGreen,  &BatsminAI::hitMax,  kSixSound};
    static constexpr Hit great     {"6",     Middle, Closed(37, 39), Closed(9.5, 14.5), kGreen,  &BatsminAI::hitMax,  kSixSound, true};
    // clang-format on
    switch (shot) {
    case AiShotOutcome::Poor: return early;
    case AiShotOutcome::Runs: return ok;
    case AiShotOutcome::Four: return good;
    case AiShotOutcome::Six: return backShot ? (spin ? spinSix : glancedSix) : great;
    default: return crap;
    }
}

void BatsminAI::StartBallWatch(const OutcomeBands& bands) {
    // One delivery gets one stroke, however often he is asked to pick it.
    Schedule(BallWatch(bands), {.tag = "ballWatch", .policy = Policy::Overwrite});
    Log("BallWatch");
}

Routine BatsminAI::BallWatch(OutcomeBands bands) {
    Log("totalTiming {}", bands.totalTiming);
    const int shotTimingAi = RandomInt(1, bands.totalTiming);
    outcome = bands.Outcome(shotTimingAi);
    zPitchAdd = SwingLead(outcome, zPitchAdd);
    const float zPitchDist = kSwingPointZ + zPitchAdd;
    for (PredictBall(); predictPos.z > zPitchDist; PredictBall()) co_await NextFrame{};
    ShotDecisions();
}

void BatsminAI::PredictBall() {
    if (ballRbody) predictPos = ballPos + ballRbody->velocity * timingVelocity;
}

void BatsminAI::ShotDecisions() {
    AICollider->SetEnabled(false);
    EventManager::Instance().sixTiming = outcome == AiShotOutcome::Six;
    spin = EventManager::Instance().isSpin;
    sBatsminAnimations->predictedBallPos = predictPos;
    const float line = predictPos.x - xStanceEffect;
    outcome == AiShotOutcome::Block ? Defend(line) : Attack(line);
}

void BatsminAI::Defend(float line) {
    Log("A");
    const bool mayLeave = !kThreateningLine.Contains(islefty ? -line : line);
    if (mayLeave && RandomInt(1, 3) == 1) {
        sBatsminAnimations->Play(AiStroke::Leave);
        return;
    }
    SizeBlade(true);
    sBatsminAnimations->Play(islefty ? AiStroke::BlockLefty : AiStroke::Block);
}

void BatsminAI::Attack(float line) {
    // The roll has settled whether he hits it, so the ball must not touch him by accident.
    SetSolid(false);
    Log("B");
    if (predictPos.y >= kDuckHeight) {
        sBatsminAnimations->Play(AiStroke::Duck);
        return;
    }
    const StrokeRule rule = ChooseStroke(islefty, angle, line, predictPos.x);
    const float playShotZPos = baseShotZPos + ContactLead(angle, zPitchAdd);
    sBatsminAnimations->Play(rule.stroke);
    angle = rule.change.Apply(angle);
    powerReduce = rule.powerReduce;
    backShot = rule.Has(StrokeRule::BackShot);
    if (rule.Has(StrokeRule::KeptDown)) reduceHeight = glanceHeight;
    if (!rule.Has(StrokeRule::NoTiming)) Schedule(AiTiming(playShotZPos));
}

Routine BatsminAI::AiTiming(float playShotZPos) {
    Log("AiTiming");
    SetGravity(kShotGravity);
    if (outcome == AiShotOutcome::Miss) {
        ReportSwing(false);
        co_return;
    }
    while (ballPos.z >= playShotZPos) co_await NextFrame{};
    if (outcome == AiShotOutcome::Six) sBatsminAnimations->six = true;
    MakeShot(HitFor(outcome));
}

void BatsminAI::MakeShot(const Hit& hit) {
    Log(hit.name);
    ReportSwing(true);
    const bool edged = hit.contact == Hit::Contact::Edge;
    const bool middled = hit.contact == Hit::Contact::Middle;
    const float shotAngle = angle + (edged ? RandomFloat(-kEdgeScatterDegrees, kEdgeScatterDegrees) : 0);
    const float shotPower = Draw(hit.shotPower) + (hit.feelsLevel ? levelDiff : 0) + (edged ? 0 : batPower) -
                            (middled ? powerReduce : 0);
    const float randomUp = Draw(hit.randomUp) + (hit.fixedLoft ? 0 : powerUP - (middled ? reduceHeight : 0));
    hit.sound.Play(*source, this->*hit.clip);
    shotMadeScript->callDeleShotMade();
    InstanceBall(shotAngle, HitVelocity(shotAngle, shotPower, randomUp), hit.hitColor);
}

void BatsminAI::InstanceBall(float shotAngle, Vec3 velocity, Color hitColor) {
    EventManager& referee = EventManager::Instance();
    referee.runDecided = false;
    ballPos.y = std::max(ballPos.y, kLowestHitMetres);
    LaunchHitBall(hitBall, ballPos, velocity, hitColor);
    referee.shotAngle = shotAngle;
    lengthIndicatorScript->StartHideDilDir();
    if (outcome == AiShotOutcome::Six) referee.StartGroundColOff();
    if (ballPos.y >= kHeadHeight) {
        ++referee.noOfBouncers;
        referee.ShortBall = true;
    }
    touchBowling->FollowHitBall(shotAngle);
}

} // namespace dm
