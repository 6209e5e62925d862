#include "playtest/Bowler.h"

#include "bowling/SwipeBend.h"
#include "bowling/SwipeBowling.h"
#include "bowling/TouchBowlingScript.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/physics/Body.h"
#include "platform/scene/Camera.h"
#include "state/GameManager.h"

namespace dm::playtest {
namespace {

constexpr int kSwipeTicks = 12;
/// Where a ball must pitch to come to the stand at a bottle's height.
constexpr float kBottleLength = -6.4F;

} // namespace

/// Errors are standard deviations.
struct Bowler::Ability {
    Vec2 aimError;    ///< pixels on a screen 1920 high
    float paceError;  ///< a share of the pace that he means
    float bendChance; ///< of trying a variation
};

const Bowler::Ability& Bowler::Skills() const {
    static constexpr Ability kGood{{16, 7}, 0.04F, 0.85F};
    static constexpr Ability kAverage{{90, 48}, 0.2F, 0.4F};
    return bot.options.skill == Skill::Good ? kGood : kAverage;
}

Bowler::Bowler(Bot& bot)
    : bot(bot), input(FindByTag<TouchBowlingScript>("MainCamera")),
      controller(FindByTag<SwipeBowling>("BowlerTag")) {}

bool Bowler::IsHisTurn() const {
    return input->proceed && !input->ballBowled;
}

void Bowler::Bowl() {
    const bool bottles = GameManager::Instance().miniBowl;
    const bool bends = !bottles && bot.random.Chance(Skills().bendChance);
    const float bend = bends ? bot.random.Float(0.5F, 1) * (bot.random.Chance(0.5F) ? 1.0F : -1.0F) : 0;

    const float height = ScreenSize().y;
    const Vec2 slip{bot.random.Normal(Skills().aimError.x), bot.random.Normal(Skills().aimError.y)};
    const Vec3 target = bottles ? AimAtBottles() : AimAtBatsman(bend);
    const Vec2 to = Vec2{input->Object().Get<Camera>()->WorldToScreen(target)} + slip * (height / 1920);
    const float pace = QualityPace() * Clamp(1 + bot.random.Normal(Skills().paceError), 0.6F, 1.4F);
    const Vec2 from = to - Vec2{0, pace * height * kSwipeTicks * FrameTime()};

    const auto path = [&](float along) {
        return Lerp(from, to, along) + Vec2{4 * along * (1 - along) * bend * kFullBendPixels, 0};
    };
    bot.Swipe(path, kSwipeTicks);
}

void Bowler::Watch(const Ref<Body>& ball) {
    if (ball) release = ball->Object().Position();
}

Vec3 Bowler::AimAtBatsman(float bend) {
    const TargetAreas areas = controller->AreasFor(bend);
    return (bot.random.Chance(0.8F) ? areas.goodAreaGood : areas.goodAreaFullRightA).centre;
}

/// Between two bottles that stand side by side if he can, or else at any that is left.
Vec3 Bowler::AimAtBottles() {
    constexpr float kOnTheStand = 0.5F;
    constexpr float kNeighbours = 0.25F;
    std::vector<Vec3> standing;
    for (const Ref<SceneObject>& bottle : FindAllByTag("BottleTag"))
        if (bottle->Position().y > kOnTheStand) standing.push_back(bottle->Position());
    if (standing.empty()) return {0, 0, kBottleLength};

    Vec3 mark = standing.front();
    if (standing.size() > 1 && Distance(mark, standing[1]) < kNeighbours)
        mark = Lerp(mark, standing[1], 0.3F);
    return Flat(Lerp(release, mark, (kBottleLength - release.z) / (mark.z - release.z)));
}

/// Screen heights a second.
float Bowler::QualityPace() const {
    if (controller->IsSpinner()) return 1.14F;
    return controller->bowlerType == BowlerType::Fast ? 1.25F : 1.4F;
}

} // namespace dm::playtest
