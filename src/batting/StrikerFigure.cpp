/*
 * Stands the drawn batsman in his place, aims him at the bat's shot target and works out whether
 * he blocks the player's view. BeforeDraw keeps the shared state: the aim weight, the ease value,
 * and the times at which he was last in the way and last not out. Adjust layers clips over the
 * animator's pose from those values, and ShouldFade reads them. The bat's IsWaiting tells stance
 * from stroke throughout.
 */
#include "batting/StrikerFigure.h"

#include "batting/ShotAnimationsAll.h"
#include "bowler/PitchMarker.h"
#include "match/EventManager.h"
#include "platform/animation/AimSolver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/Figure.h"
#include "platform/render/Marker.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"

namespace dm {
namespace {

constexpr Vec3 kRightHandersPlace{-0.42F, 0, -9.08F};
constexpr float kRelaxPerSecond = 4;
constexpr float kEasingSeconds = 0.5F;
constexpr float kDawningSeconds = 0.3F; // from his dismissal to his reaction, and again into it
constexpr double kStayFadedSeconds = 0.3;
constexpr float kReleaseHeight = 2.2F;
constexpr Vec2 kLastStridesZ{9.5F, 13}; // where the bowler is when the player looks for the ball in his hand

/// The body as a few balls, in metres, round its joints.
struct Bulk {
    Bone bone;
    float radius;
    float rise = 0;
};

constexpr Bulk kBulks[] = {{Bone::Head, 0.16F, 0.14F}, {Bone::Chest, 0.2F, 0.08F}, {Bone::Pelvis, 0.2F},
                           {Bone::ForearmL, 0.1F},     {Bone::ForearmR, 0.1F},     {Bone::HandR, 0.1F},
                           {Bone::ShinL, 0.14F, 0.1F}, {Bone::ShinR, 0.14F, 0.1F}};

} // namespace

void StrikerFigure::Enable() {
    Listen(EventManager::NextDelivery, [this] { isOut = false; });
}

void StrikerFigure::Start() {
    pitchMarker = FindByTag<PitchMarker>("PitchMarkerTag")->graphicImage;
    bowler = FindByTag("RunUpTag");
}

void StrikerFigure::BeforeDraw() {
    const float side = figure->animator->IsMirrored() ? -1 : 1;
    Object().SetPosition(kRightHandersPlace * Vec3{side, 1, 1});
    aim->target->SetPosition(bat->ShotTarget());
    const auto elapsed = static_cast<float>(GameTime() - std::exchange(lastDrawn, GameTime()));
    Relax(elapsed);
    if (bat->IsWaiting() && IsInTheWay()) lastInTheWay = GameTime();
    for (const Ref<MeshRenderer>& renderer : renderers)
        renderer->SetEnabled(bat->IsLive() && !bat->IsHidden());
    WatchForDismissal();
}

void StrikerFigure::Relax(float elapsed) {
    const EventManager& referee = EventManager::Instance();
    const bool waiting = bat->IsWaiting();
    const bool played =
        referee.shotMade || referee.batHit || referee.padsHit || referee.perDeliveryChecks > 0;
    // The aim has full weight as soon as a stroke starts. Back in the stance it falls by 4 per
    // second, so it is gone after a quarter of a second.
    aim->weight = waiting ? MoveTowards(aim->weight, 0, kRelaxPerSecond * elapsed) : 1;
    // Waiting alone is not enough, as he also waits while the ball is still to come; he eases only
    // once something has happened to the delivery.
    ease = MoveTowards(ease, waiting && played ? 1 : 0, elapsed / kEasingSeconds);
}

void StrikerFigure::WatchForDismissal() {
    const EventManager& referee = EventManager::Instance();
    isOut = isOut || referee.wicketDown || referee.outLBW || referee.caught;
    if (!isOut) lastNotOut = GameTime();
}

void StrikerFigure::Adjust(Pose& pose) {
    BlendIn(pose, "between_shots", static_cast<float>(GameTime()), ease);
    // At 0.45 seconds after the dismissal this is 0.15, half of kDawningSeconds, so the clip is
    // half blended in. Before 0.3 seconds it is negative and BlendIn returns at once.
    const float secondsOut = static_cast<float>(GameTime() - lastNotOut) - kDawningSeconds;
    BlendIn(pose, "head_drop", secondsOut, secondsOut / kDawningSeconds);
}

void StrikerFigure::BlendIn(Pose& pose, const char* clip, float seconds, float amount) const {
    if (amount <= 0) return;
    const Pose other = ClipLibrary::Shared().Find(clip).Sample(seconds);
    pose = Blend(pose, figure->animator->IsMirrored() ? Mirrored(other) : other,
                 glm::smoothstep(0.0F, 1.0F, amount));
}

bool StrikerFigure::ShouldFade() const {
    // The hold bridges short gaps, so that he does not flicker when a point shows briefly between
    // two parts of his body.
    return bat->IsWaiting() && GameTime() - lastInTheWay < kStayFadedSeconds;
}

bool StrikerFigure::IsInTheWay() const {
    const Skeleton skeleton = figure->SolveNow();
    const Ref<SceneObject> ball = FindByTag("BallTag");
    const Vec3 bowlerAt = bowler->Position();
    const bool releasing = bowlerAt.z > kLastStridesZ.x && bowlerAt.z < kLastStridesZ.y;
    // A ball whose z is below his has already passed him, so it is ruled out here; Hides would not
    // notice, as it measures to the whole line of sight.
    return (ball && ball->Position().z > Object().Position().z && Hides(skeleton, ball->Position())) ||
           (pitchMarker->IsLive() && pitchMarker->Alpha() > 0 &&
            Hides(skeleton, pitchMarker->Object().Position())) ||
           (releasing && Hides(skeleton, bowlerAt + kUp * kReleaseHeight));
}

bool StrikerFigure::Hides(const Skeleton& skeleton, Vec3 point) const {
    const Vec3 eye = camera->Object().Position();
    const Vec3 sight = Normalized(point - eye);
    return std::ranges::any_of(kBulks, [&](const Bulk& bulk) {
        const Vec3 center = Object().LocalToWorld(skeleton[bulk.bone].position + kUp * bulk.rise);
        // The cross product with a unit vector gives the distance from the bulk's centre to the
        // line of sight. For the chest, with its radius of 0.2, a distance of 0.15 hides the point
        // and 0.25 does not.
        return Length(glm::cross(center - eye, sight)) < bulk.radius;
    });
}

} // namespace dm
