#pragma once

#include "art/venue/VenueStyle.h"
#include "platform/render/Mesh.h"

namespace dm::art {

/// The masts with their banks of lamps.
Mesh MakeFloodlights(const VenueStyle& style);
/// The glare round the lamps at night, to be drawn additively.
Mesh MakeGlare(const VenueStyle& style);

} // namespace dm::art
