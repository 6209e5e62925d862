#pragma once

#include "platform/render/Bitmap.h"

struct SDL_Surface;

namespace dm {

/// Copies a surface that SDL has made, and frees it. Empty for no surface.
Bitmap TakeSurface(SDL_Surface* surface);

} // namespace dm
