#pragma once

#include "art/Gear.h"
#include "platform/render/Mesh.h"

namespace dm::art {

/// The helmet, cap or hat that goes with the gear, in the kit's colours; empty for a bowler.
Mesh MakeHeadgear(Gear gear);

} // namespace dm::art
