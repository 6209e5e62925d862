#pragma once

#include "art/venue/VenueStyle.h"
#include "platform/render/Mesh.h"

namespace dm::art {

/// The bowl is a ring of equal bays, built in sectors so that those out of sight can be skipped.
inline constexpr int kBays = 60;
inline constexpr int kSectors = 10;
inline constexpr float kBayDegrees = 360.0F / kBays;
inline constexpr float kBoardRadius = 79.5F;
inline constexpr float kBoardHeight = 1.15F;
inline constexpr float kWallRadius = 82;

/// Walls, boxes, roofs and the trees behind them.
Mesh MakeStands(const VenueStyle& style, int sector);
/// The slopes that wear the crowd's picture.
Mesh MakeTerraces(const VenueStyle& style, int sector);
/// The ring of boards and the ground's nameplate, which wear the boards' picture.
Mesh MakeBoards();

/// A seat of the crowd; each argument runs from 0 to 1.
Vec3 SeatAt(const VenueStyle& style, float round, float up);

} // namespace dm::art
