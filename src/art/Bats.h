#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <string>
#include <vector>

namespace dm::art {

/// Registers "Textures/BatPlain" and the five levels of each brand, "Textures/BatGW_L1" and so on.
void RegisterBats();

std::vector<std::string> BatTexturePaths();

/// The mark of brand 1 to 6, or of the plain bat for 0: square, on a clear ground.
Texture BatLogo(int brand);

/// The top hand's grip is on the origin, the toe 0.8 m below it, and the face looks along +z.
Mesh MakeBat();

} // namespace dm::art
