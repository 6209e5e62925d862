#include "playtest/Batter.h"

#include "playtest/Controls.h"

#include "batting/TouchInput.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"

namespace dm::playtest {
namespace {

using Kind = TouchEvent::Kind;

constexpr float kContactZ = -7.2F;
constexpr Vec3 kStriker{0, 0, -9};
constexpr float kSwipePixels = 140;
constexpr float kShotAngles[] = {-155, -130, -100, -85, -70, -55, -38, -26, -14,
                                 14,   26,   38,   55,  70,  85,  100, 125, 152};

// What he believes of the fielders and of his own legs.
constexpr float kFielderSpeed = 7.5F;
constexpr float kThrowSpeed = 26;
constexpr float kGatherSeconds = 1;
constexpr float kRollingDeceleration = 4;
constexpr float kRunSeconds = 3.3F;

Vec2 OnScreen(float x, float y) {
    return ScreenSize() * Vec2{x, y};
}

/// Where the ball will be when it comes to that z, had it no more to do than fly.
Vec3 Foreseen(const Body& ball, float z) {
    const Vec3 position = ball.Object().Position();
    Vec3 ahead = position + ball.velocity * ((z - position.z) / std::min(ball.velocity.z, -1.0F));
    ahead.y = std::abs(ahead.y);
    return ahead;
}

Ref<Body> BallInPlay() {
    const Ref<Body> struck = FindByTag<Body>("BallHitTag");
    return struck ? struck : FindByTag<Body>("BallTag");
}

} // namespace

/// Errors are standard deviations.
struct Batter::Ability {
    float timingError; ///< seconds
    float lineError;   ///< metres
    float angleError;  ///< degrees
    int anglesWeighed; ///< of which he takes the one with the widest gap
    float runError;    ///< seconds
    float runMargin;   ///< seconds that he wants in hand
    float blockChance; ///< for a ball at the stumps
    int powerFrom;     ///< on the aggression meter
};

const Batter::Ability& Batter::Skills() const {
    static constexpr Ability kGood{0.019F, 0.03F, 5, 3, 0.25F, 0.3F, 0.04F, 50};
    static constexpr Ability kAverage{0.034F, 0.07F, 9, 1, 0.7F, 0.1F, 0.25F, 80};
    return bot.options.skill == Skill::Good ? kGood : kAverage;
}

Batter::Batter(Bot& bot, Intent intent)
    : bot(bot), intent(intent), input(FindByTag<TouchInput>("MainCamera")),
      fielders(FindAllByTag("FielderTag")) {}

void Batter::ConsiderPower() {
    if (bot.options.skill == Skill::Idle || intent == Intent::Block || input->PowerActive()) return;
    const int threshold = intent == Intent::HitBoundaries ? 10 : Skills().powerFrom;
    if (EventManager::Instance().currentAgg >= threshold) bot.TryTap(controls::kPower);
}

void Batter::Face(const Ref<Body>& ball) {
    if (bot.options.skill == Skill::Idle || !WatchUntil(ball, 0.15F)) return;
    const bool atTheStumps = std::abs(Foreseen(*ball, -10).x) < 0.2F;
    const bool defends = intent == Intent::Score && atTheStumps && bot.random.Chance(Skills().blockChance);
    if (defends || intent == Intent::Block)
        Block(ball);
    else
        Strike(ball);
    if (intent != Intent::Block) RunWhileSafe();
}

bool Batter::WatchUntil(const Ref<Body>& ball, float secondsBefore) {
    const auto isComing = [&] { return ball && ball->velocity.z < -1; };
    const auto secondsAway = [&] { return (kContactZ - ball->Object().Position().z) / ball->velocity.z; };
    // A touch is judged by the picture on the screen when it comes, so the nearest picture is the one.
    while (isComing() && secondsAway() > secondsBefore + FrameTime() / 2) bot.Tick();
    return isComing();
}

void Batter::Strike(const Ref<Body>& ball) {
    const Vec2 from = OnScreen(0.5F, 0.4F);
    Vec2 to = from + Vec2{0, -kSwipePixels};
    bot.Finger(Kind::Down, from);
    bot.Tick();
    if (WatchUntil(ball, bot.random.Normal(Skills().timingError))) {
        const float line = ball->Object().Position().x + bot.random.Normal(Skills().lineError);
        const float angle = Radians(ChooseAngle(line) + bot.random.Normal(Skills().angleError));
        to = from + Vec2{std::sin(angle), std::cos(angle)} * kSwipePixels;
    }
    bot.Finger(Kind::Move, to);
    bot.Tick();
    bot.Finger(Kind::Up, to);
    bot.Tick();
}

void Batter::Block(const Ref<Body>& ball) {
    // The tap places the hands, which are this far above the middle of the blade and 3 m from the camera.
    constexpr float kHandsAboveBlade = 0.27F;
    constexpr float kTapZ = -9.55F;
    if (!WatchUntil(ball, 0.03F)) return;
    const Vec3 meeting = Foreseen(*ball, kStriker.z);
    const Vec3 hands{meeting.x + bot.random.Normal(Skills().lineError), meeting.y + kHandsAboveBlade, kTapZ};
    bot.TapAt(input->Object().Get<Camera>()->WorldToScreen(hands));
}

float Batter::ChooseAngle(float ballX) {
    std::vector<float> playable;
    for (const float angle : kShotAngles) {
        const std::optional<ShotChoice> shot = ChooseShot(angle, ballX, input->IsLefty(), false);
        if (shot && shot->grading != Grading::None) playable.push_back(angle);
    }
    const auto draw = [&] { return playable[std::size_t(bot.random.Int(0, int(playable.size())))]; };
    float best = draw();
    for (int i = 1; i < Skills().anglesWeighed; ++i)
        if (const float angle = draw(); GapAt(angle) > GapAt(best)) best = angle;
    return best;
}

/// Degrees between that direction and the nearest fielder's.
float Batter::GapAt(float angle) const {
    float gap = 180;
    for (const Ref<SceneObject>& fielder : fielders)
        gap = std::min(gap, AngleBetween(FromYaw(angle) * kForward, Flat(fielder->Position()) - kStriker));
    return gap;
}

void Batter::RunWhileSafe() {
    constexpr double kGlanceSeconds = 0.15;
    constexpr double kInterestSeconds = 15;
    const EventManager& referee = EventManager::Instance();
    const float boldness = bot.random.Normal(Skills().runError) - Skills().runMargin;

    const double end = bot.SecondsPlayed() + kInterestSeconds;
    for (bot.Wait(kGlanceSeconds); bot.SecondsPlayed() < end; bot.Wait(kGlanceSeconds)) {
        const Ref<Body> ball = BallInPlay();
        if (!ball || referee.returnBall) return;
        if (SecondsUntilReturn(*ball) + boldness > kRunSeconds) bot.TryTap(controls::kRun);
    }
}

/// A guess at how soon the quickest fielder can have the ball back at the nearer stumps.
float Batter::SecondsUntilReturn(const Body& ball) const {
    constexpr float kStep = 0.1F;
    constexpr float kHorizon = 8;
    constexpr float kReach = 1.5F;
    Vec3 position = Flat(ball.Object().Position());
    Vec3 velocity = Flat(ball.velocity);
    // The bowler and the keeper cover the pitch.
    std::vector<Vec3> hands{{0, 0, 6}, {0, 0, -14}};
    for (const Ref<SceneObject>& fielder : fielders) hands.push_back(Flat(fielder->Position()));

    float time = 0;
    const auto isReached = [&](Vec3 hand) {
        return Distance(hand, position) < kReach + kFielderSpeed * time;
    };
    for (; time < kHorizon && std::none_of(hands.begin(), hands.end(), isReached); time += kStep) {
        position += velocity * kStep;
        velocity = MoveTowards(velocity, Vec3{0}, kRollingDeceleration * kStep);
    }
    return time + kGatherSeconds + Distance(position, {0, 0, std::copysign(10.0F, position.z)}) / kThrowSpeed;
}

} // namespace dm::playtest
