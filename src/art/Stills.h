#pragma once

#include "platform/render/Texture.h"

// Photographs of a delivery about to be played, in the shape 4:3, for the screens that explain the game.
namespace dm::art {

/// From behind the batsman.
Texture BattingStill();
/// Down the pitch from above the bowler.
Texture BowlingStill();

} // namespace dm::art
