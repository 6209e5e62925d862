#pragma once

#include "art/venue/VenueStyle.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Mesh.h"

namespace dm::art {

/// Half the width and half the length of the part of the pitch that no grass shows through.
inline constexpr Vec2 kBarePitch{1.25F, 11.2F};

/// The strip, which wears `PaintPitch`'s picture of one half at both ends.
Mesh MakePitch();
Bitmap PaintPitch(const Ground& ground);

} // namespace dm::art
