#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Typeface.h"

#include <string>

namespace dm {

/// How a line of text is set. All sizes are in pixels.
struct Lettering {
    Typeface typeface = Typeface::Display;
    int size = 32;
    Color color{1, 1, 1, 1};
    bool italic = false;
    int outline = 0; ///< Width of the rim round the letters.
    int drop = 0;    ///< How far a copy in the outline's colour shows below them.
    Color outlineColor{0, 0, 0, 1};

    /// One line of UTF-8 as a picture, `outline` larger than the bare line on every side and `drop` taller.
    Bitmap Rasterise(const std::string& line) const;
    /// The size that `Rasterise` would give, without drawing.
    Vec2 Measure(const std::string& line) const;
    /// From the picture's top down to the middle of the capitals: centre this point, not the picture.
    float CapitalsMiddle() const;
};

} // namespace dm
