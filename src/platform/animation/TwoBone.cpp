/*
 * Solves a limb of two bones in closed form with the law of cosines: it finds the line from root
 * to target, a bend direction square to it, then the two joints.
 */
#include "platform/animation/TwoBone.h"

namespace dm {
namespace {

constexpr float kTiny = 1e-4F;

} // namespace

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = Length(vector);
    return length > kTiny ? vector / length : fallback;
}

Vec3 SquareTo(Vec3 axis, Vec3 vector) {
    const Vec3 any = glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9F ? kRight : kUp));
    return UnitOr(vector - axis * glm::dot(axis, vector), any);
}

TwoBone SolveTwoBone(Vec3 root, Vec3 target, Vec3 pole, float upperLength, float lowerLength) {
    const Vec3 direction = UnitOr(target - root, -kUp);
    const Vec3 bend = SquareTo(direction, pole);
    const float span =
        Clamp(Distance(root, target), std::abs(upperLength - lowerLength) + kTiny, upperLength + lowerLength);
    // The distance from the root to the foot of the middle joint. With bones of 3 and 4 and a span
    // of 5 this is 1.8, and `aside` is 2.4.
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float aside = std::sqrt(std::max(0.0F, upperLength * upperLength - along * along));
    const Vec3 end = root + direction * span;
    return {root + direction * along + bend * aside, end, glm::cross(bend, direction), Distance(end, target)};
}

} // namespace dm
