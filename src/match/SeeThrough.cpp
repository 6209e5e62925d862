#include "match/SeeThrough.h"

#include "match/EventManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"

namespace dm {
namespace {

constexpr float kFadedAlpha = 0.4F;
constexpr float kFadePerSecond = 6;
constexpr float kChestHeight = 1.2F;

// Metres from the camera, as he looks through its zoom.
constexpr Vec2 kVanishing{1.2F, 2.4F}; // from gone to faded
constexpr Vec2 kFading{2.5F, 3.1F};    // from faded to solid
constexpr float kLooming = 7;          // further off he hides the ball only for a moment

constexpr float kHalfWidth = 0.45F;
constexpr float kHeight = 1.9F;
constexpr float kArmsLength = 1.2F; // a ball that he is about to take does not count as hidden

float AlphaAt(float distance) {
    return kFadedAlpha * glm::smoothstep(kVanishing.x, kVanishing.y, distance) +
           (1 - kFadedAlpha) * glm::smoothstep(kFading.x, kFading.y, distance);
}

} // namespace

void SeeThrough::BeforeDraw() {
    const Ref<Camera> camera = Camera::Drawn();
    if (!camera) return;
    const Vec3 eye = camera->Object().Position();
    const float distance = Distance(eye, Flat(Object().Position()) + kUp * kChestHeight) / camera->zoom;
    const auto elapsed = static_cast<float>(GameTime() - std::exchange(lastDrawn, GameTime()));
    alpha = MoveTowards(alpha, WantedAlpha(eye, distance), kFadePerSecond * elapsed);
    const float shown = distance < kFading.y ? std::min(alpha, AlphaAt(distance)) : alpha;
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->alpha = shown;
}

float SeeThrough::WantedAlpha(Vec3 eye, float distance) const {
    // Once the ball is dead, even his ghost would only be clutter.
    if (distance < kFading.x && EventManager::Instance().playComplete) return 0;
    const bool inTheWay = isInTheWay ? isInTheWay() : distance < kLooming && HidesBall(eye);
    return inTheWay ? kFadedAlpha : 1;
}

bool SeeThrough::HidesBall(Vec3 eye) const {
    Ref<SceneObject> ball = FindByTag("BallHitTag");
    if (!ball) ball = FindByTag("BallTag");
    if (!ball) return false;
    const Vec3 toBall = ball->Position() - eye;
    const float toHim = Length(Flat(Object().Position() - eye));
    if (Length(Flat(toBall)) < toHim + kArmsLength) return false;
    const Vec3 passing = eye + toBall * (toHim / Length(Flat(toBall)));
    return passing.y < kHeight && Length(Flat(passing - Object().Position())) < kHalfWidth;
}

} // namespace dm
