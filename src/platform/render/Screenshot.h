#pragma once

#include "platform/render/Bitmap.h"

#include <string>

namespace dm {

struct DrawList;

/// Draws the current engine's scene with its overlays, 4 samples a pixel. It uses the open window's graphics
/// or else starts its own, which need no display. Throws `std::runtime_error` if there are none to be had.
Bitmap Screenshot(int width, int height);

/// The same, saved as a PNG; false if the file cannot be written.
bool Screenshot(const std::string& file, int width = 720, int height = 1280);

/// A picture of `list` alone, whatever the scene holds. A texture's generator may call it.
Bitmap Photograph(const DrawList& list, int width, int height);
/// The same on a clear ground.
Bitmap PhotographCutOut(DrawList list, int width, int height);

} // namespace dm
