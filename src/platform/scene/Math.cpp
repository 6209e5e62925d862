/*
 * Supplies the scalar, vector, angle and rotation helpers that the scene code shares. Angles enter
 * and leave as degrees and become radians only around the trigonometric calls. Most of the care
 * goes into inputs where a plain formula breaks down: zero lengths, angles at the wrap, and views
 * straight up or down.
 */
#include "platform/scene/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace dm {
namespace {

/// Below this length a vector has no direction worth trusting.
constexpr float kTiny = 1e-5F;

} // namespace

int RoundToInt(float value) {
    // Halves go to even only in the default rounding mode, which nearbyint obeys: 2.5 gives 2 and
    // 3.5 gives 4.
    return int(std::nearbyint(value));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : Vec3{0};
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0F, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, which moves away from the target and would
    // otherwise divide by zero here.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothApproach(float value, float target, float& rate, float smoothingTime, float elapsed) {
    const float frequency = 2 / std::max(smoothingTime, 0.0001F);
    const float k = frequency * elapsed;
    // Approximates exp(-k) without calling it. From 0 towards 10 at rate 0, with smoothing time 1
    // and 0.5 elapsed, k is 1, decay about 0.368, and the result about 2.63 with a rate of 7.37.
    const float decay = 1 / (1 + k + 0.48F * k * k + 0.235F * k * k * k);
    const float offset = value - target;
    const float travel = (rate + frequency * offset) * elapsed;
    rate = (rate - frequency * travel) * decay;

    const float nextOffset = (offset + travel) * decay;
    // A change of sign means the step crossed the target, so the value lands on it and stops.
    if (nextOffset * offset >= 0) return target + nextOffset;
    rate = 0;
    return target;
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
    return wrapped < 360 ? wrapped : 0;
}

float AngleDifference(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, atan2 stays accurate near 0 and 180. Adding 0 turns a dot product of
    // -0 into +0, for which atan2 gives 0 rather than 180.
    return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0F));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat FromAxisAngle(Vec3 axis, float degrees) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat FromYaw(float degrees) {
    return FromAxisAngle(kUp, degrees);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first, and ToEuler relies on this order.
    return FromYaw(degrees.y) * FromAxisAngle(kRight, degrees.x) * FromAxisAngle(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];

    const float level = Length(Flat(forward));
    // Pitch comes out between -90 and 90 before wrapping, so a steeper input returns as different
    // angles for the same rotation.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    const bool vertical = level < kTiny;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {WrapAngle(Degrees(pitch)), WrapAngle(Degrees(yaw)), WrapAngle(Degrees(roll))};
}

Quat Facing(Vec3 direction, Quat fallback) {
    // Written as a negation so that a NaN length also takes the fallback.
    if (!(Length(direction) > kTiny)) return fallback;
    const float yaw = std::atan2(direction.x, direction.z);
    const float pitch = std::atan2(-direction.y, Length(Flat(direction)));
    return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Quat TurnTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and 30 allowed, this goes a third of the way.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns makes the scale act before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{position, 1};
    return matrix;
}

} // namespace dm
