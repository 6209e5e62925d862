/*
 * Converts points between the world, the virtual screen and the viewport, builds the matrices for
 * drawing, and picks which camera is drawn. Cameras enter an engine-wide list when enabled, and
 * the choice is made from that list on request. The point conversions share one pixel scale taken
 * from the field of view, while the matrices also apply zoom and pan.
 */
#include "platform/scene/Camera.h"

#include "platform/Engine.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/matrix.hpp>

namespace dm {
namespace {

/// Every camera that has been live in this run.
struct CameraList {
    std::vector<Ref<Camera>> cameras;
};

/// Metres that one pixel covers at a depth of one metre.
double PixelSpan(float fieldOfView) {
    return 2 * std::tan(glm::radians(double(fieldOfView)) / 2) / ScreenHeight();
}

} // namespace

std::optional<Vec3> Ray::AtHeight(float height) const {
    // A ray from height 10 with direction.y -0.5 meets height 0 after 20 metres. A level ray
    // divides by zero, and the infinity or NaN is turned away below, as is a plane behind the
    // origin.
    const float distance = (height - origin.y) / direction.y;
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return origin + direction * distance;
}

void Camera::Enable() {
    auto& cameras = Engine::Current().Service<CameraList>().cameras;
    // Enabling again moves a camera to the end instead of listing it twice. Disabled cameras stay
    // listed, so Drawn has to test IsLive.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
    cameras.emplace_back(this);
}

Ref<Camera> Camera::Drawn() {
    Ref<Camera> drawn;
    // The strict comparison lets the camera enabled earliest win among equal priorities.
    for (const Ref<Camera>& camera : Engine::Current().Service<CameraList>().cameras)
        if (camera && camera->IsLive() && (!drawn || camera->priority > drawn->priority)) drawn = camera;
    return drawn;
}

PreciseVec3 Camera::ScreenToWorldPrecise(PreciseVec3 screen) const {
    const glm::dvec2 fromCenter = glm::dvec2{screen} - glm::dvec2{ScreenSize()} / 2.0;
    // The depth scales all three parts, so screen.z is distance along the forward axis, not along
    // the slanted ray.
    const PreciseVec3 inView = PreciseVec3{fromCenter * PixelSpan(fieldOfView), 1} * screen.z;
    // The stored rotation has length 1 only to single precision, so it is normalized again as
    // doubles.
    return PreciseVec3{Object().Position()} + glm::normalize(glm::dquat{Object().Rotation()}) * inView;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 inView = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    // A point level with the camera has no projection; it gets the screen centre at depth 0
    // instead of a division by zero. Points behind keep a negative z and come out mirrored about
    // the centre.
    if (inView.z == 0) return {ScreenSize() / 2.0F, 0};
    return {Vec2{inView} / (inView.z * float(PixelSpan(fieldOfView))) + ScreenSize() / 2.0F, inView.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    return ScreenToWorld(viewport * Vec3{ScreenSize(), 1});
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    return ScreenToViewport(WorldToScreen(world));
}

Vec3 Camera::ScreenToViewport(Vec3 screen) const {
    return screen / Vec3{ScreenSize(), 1};
}

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = Object().Position();
    return {origin, glm::normalize(ScreenToWorldPrecise({screen, 1}) - PreciseVec3{origin})};
}

Quat Camera::DrawnRotation() const {
    return Object().Rotation() * pan;
}

Mat4 Camera::ViewMatrix() const {
    const Quat inverse = glm::conjugate(DrawnRotation());
    // Undoing a move and then a turn takes the inverse turn, with the negated position turned by
    // it as the translation.
    return ComposeMatrix(inverse * -Object().Position(), inverse);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // Zoom divides the tangent, not the angle, so 2 doubles sizes on screen: 60 degrees becomes
    // about 32.2.
    const float radians = 2 * std::atan(std::tan(Radians(fieldOfView) / 2) / zoom);
    return glm::perspectiveLH_NO(radians, aspect, nearClip, farClip);
}

} // namespace dm
