#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

// The world is left-handed: looking along +z with +y up, +x is on the right. Angles are degrees.
namespace dm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using PreciseVec3 = glm::dvec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Blends from `from` to `to`; `fraction` is held within 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// `v` with its height set to 0.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Rounds to the nearest integer, a half to the even neighbour.
int RoundToInt(float value);
/// `v` at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// One step of a critically damped approach that never passes `target`. Keep `rate` between steps.
float SmoothApproach(float value, float target, float& rate, float smoothingTime, float elapsed);

/// The angle in [0, 360).
float WrapAngle(float degrees);
/// The signed shortest turn from one angle to another, in (-180, 180].
float AngleDifference(float from, float to);
/// The angle between two directions, 0 to 180; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
/// The angle of the shortest turn between two rotations, 0 to 180.
float AngleBetween(Quat a, Quat b);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (90 faces +x).
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
Quat FromAxisAngle(Vec3 axis, float degrees);
/// The upright rotation whose forward axis is `direction`, or `fallback` when that is zero.
Quat Facing(Vec3 direction, Quat fallback = kNoRotation);
/// Spherical interpolation the short way round; `fraction` is held within 0 to 1.
Quat Slerp(Quat from, Quat to, float fraction);
Quat TurnTowards(Quat from, Quat to, float maxDegrees);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});

} // namespace dm
