#pragma once

#include "platform/render/Texture.h"

namespace dm::art {

/// Registers every "Textures/Kit...", "Textures/Skin..." and "Textures/WSkin...".
void RegisterKitsAndSkins();

/// The kit of team number 1 to 23.
Texture TeamKit(int teamNumber);
/// The badge of team number 1 to 23: square, on a clear ground.
Texture TeamBadge(int teamNumber);

} // namespace dm::art
