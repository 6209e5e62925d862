#pragma once

#include "art/Gear.h"
#include "platform/render/Mesh.h"

// The two meshes of a cricketer, skinned to the rig.
namespace dm::art {

/// Everything that takes its colours from the kit.
Mesh MakeClothes(Gear gear);

/// Everything that takes its colours from the skin, a keeper's gloves included.
Mesh MakeBareParts(Gear gear);

} // namespace dm::art
