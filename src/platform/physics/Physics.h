#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

#include <vector>

namespace dm {

/// What every scene starts with, in metres a second squared.
inline constexpr Vec3 kEarthGravity{0, -9.81F, 0};

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// The live colliders on those layers that a sphere overlaps, zones included, nearest first.
std::vector<Ref<Collider>> CollidersWithin(Vec3 center, float radius, LayerMask layers);

} // namespace dm
