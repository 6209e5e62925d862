#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <optional>

namespace dm {

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< of length 1

    /// Where the ray meets the level plane at that height, if it does.
    std::optional<Vec3> AtHeight(float height) const;
};

/// A perspective view along its object's forward axis. Screen positions are pixels of the virtual screen and
/// viewport positions run from 0 to 1, both from the bottom left; their z is metres along the forward axis.
class Camera : public Component {
public:
    float fieldOfView = 60; ///< vertical, in degrees, in both orientations
    float nearClip = 0.1F;
    float farClip = 1000;
    int priority = 0; ///< of the live cameras, the highest is drawn

    // For show: these change the picture and its matrices, but no conversion of a point.
    float zoom = 1;
    Quat pan = kNoRotation; ///< from the object's own rotation

    /// The camera that is drawn, if any.
    static Ref<Camera> Drawn();

    Vec3 ScreenToWorld(Vec3 screen) const { return ScreenToWorldPrecise(screen); }
    /// For points so close to the camera that single precision cannot tell them apart.
    PreciseVec3 ScreenToWorldPrecise(PreciseVec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ScreenToViewport(Vec3 screen) const;
    Ray ScreenRay(Vec2 screen) const;

    Quat DrawnRotation() const;
    /// World to a left-handed view space that looks along +z.
    Mat4 ViewMatrix() const;
    /// View space to OpenGL's clip space, for a picture of that width over height.
    Mat4 ProjectionMatrix(float aspect) const;

private:
    void Enable() override;
};

} // namespace dm
