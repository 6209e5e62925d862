#include "batting/FollowLens.h"

#include "batting/FollowCamera.h"
#include "match/BallTrackerScript.h"
#include "match/EventManager.h"
#include "match/UmpireAnimScript.h"
#include "platform/scene/Camera.h"

namespace dm {
namespace {

// Metres that the picture is high at its subject.
constexpr float kFramedMetres = 19;
constexpr float kCatcherMetres = 10;
constexpr float kBoundaryMetres = 50; // takes in the flames
constexpr float kUmpireMetres = 7;

constexpr float kNarrowestViewDegrees = 16;
constexpr float kClearOfPitchMetres = 9; // a nearer ball is left to the camera
constexpr float kSkierShare = 0.42F;     // of the picture's height, from a high ball to the grass under it
constexpr float kAimHeightMetres = 1;
constexpr float kUmpireAimMetres = 1.5F;

// Shares of what is left to do, a second.
constexpr float kAimRate = 12;
constexpr float kHoldRate = 5;
constexpr float kZoomInRate = 1.8F;
constexpr float kZoomOutRate = 5;

float Share(float rate, float elapsed) {
    return 1 - std::exp(-rate * elapsed);
}

/// The picture's height at a depth of one metre.
float Spread(float fieldOfView) {
    return 2 * std::tan(Radians(fieldOfView) / 2);
}

float MetresToFrame(Vec3 ball) {
    const EventManager& referee = EventManager::Instance();
    if (referee.caught) return kCatcherMetres;
    return referee.boundaryReached ? kBoundaryMetres : std::max(kFramedMetres, ball.y / kSkierShare);
}

float ZoomOnto(Vec3 ball, const Camera& camera) {
    const float distance = Length(Flat(ball - camera.Object().Position()));
    const float spread =
        std::max(MetresToFrame(ball) / std::max(distance, 1.0F), Spread(kNarrowestViewDegrees));
    return std::max(Spread(camera.fieldOfView) / spread, 1.0F);
}

} // namespace

void FollowLens::Start() {
    umpire = FindByTag<UmpireAnimScript>("UmpireTag");
}

void FollowLens::BeforeDraw() {
    Camera& camera = *follower->cam;
    const auto elapsed = static_cast<float>(GameTime() - std::exchange(lastDrawn, GameTime()));
    if (follower->HasLeftStance()) return FrameBall(camera, elapsed);
    camera.zoom = 1;
    camera.pan = kNoRotation;
    aim = camera.Object().Rotation();
    hold = 0;
    if (IsUmpireSignalling()) FrameUmpire(camera);
}

bool FollowLens::IsUmpireSignalling() const {
    using enum UmpireAnimScript::UMPIRESTATE;
    const auto state = umpire->UmpireState();
    return state == OUT || state == NOTOUT || state == FOUR || state == SIX;
}

void FollowLens::FrameUmpire(Camera& camera) const {
    const Vec3 toUmpire = umpire->Object().Position() + kUp * kUmpireAimMetres - camera.Object().Position();
    camera.pan = glm::conjugate(camera.Object().Rotation()) * Facing(toUmpire);
    camera.zoom = Spread(camera.fieldOfView) * Length(toUmpire) / kUmpireMetres;
}

void FollowLens::FrameBall(Camera& camera, float elapsed) {
    const Vec3 eye = camera.Object().Position();
    const Quat own = camera.Object().Rotation();
    const Vec3 ball = tracker->ballTrackerPos;
    const bool inTheField = !EventManager::Instance().camTarget && Distance(eye, ball) > kClearOfPitchMetres;
    const Vec3 middle = Flat(ball) + kUp * std::max(kAimHeightMetres, ball.y / 2);
    aim = Slerp(aim, inTheField ? Facing(middle - eye) : own, Share(kAimRate, elapsed));
    hold = Lerp(hold, inTheField ? 1.0F : 0.0F, Share(kHoldRate, elapsed));
    // Looking along the blend, and not turning by it, keeps the horizon level.
    camera.pan = glm::conjugate(own) * Facing(Slerp(own, aim, hold) * kForward);

    const float zoom = inTheField ? ZoomOnto(ball, camera) : 1;
    camera.zoom = Lerp(camera.zoom, zoom, Share(zoom > camera.zoom ? kZoomInRate : kZoomOutRate, elapsed));
}

} // namespace dm
