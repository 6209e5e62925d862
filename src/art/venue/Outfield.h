#pragma once

#include "art/venue/VenueStyle.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Mesh.h"

namespace dm::art {

inline constexpr int kRopePieces = 3;

/// The grass, with a hole where the pitch hides it.
Mesh MakeOutfield(const VenueStyle& style);
/// A grey tile of blades and patches.
Bitmap PaintGrassGrain();
/// The creases and the dots of the fielding circle.
Mesh MakeMarkings();
/// Where `PaintTurfSign`'s picture lies, behind each wicket.
Mesh MakeTurfSigns();
/// A third of the boundary rope.
Mesh MakeRope();

} // namespace dm::art
