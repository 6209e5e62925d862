#pragma once

#include "platform/render/Mesh.h"

namespace dm::art {

class Scenery;
struct VenueStyle;

// The batting camera sees little to either side of the bowler, so each ground's character stands there.
void AddClockPavilion(Scenery& scenery);
void AddCastle(Scenery& scenery);
void AddPalace(Scenery& scenery);
void AddSkyline(Scenery& scenery);
void AddHarbourWheel(Scenery& scenery);

/// The sight screen and the ground's landmark.
Mesh MakeBowlersEnd(const VenueStyle& style);
/// The sight screen and the press box.
Mesh MakeStrikersEnd(const VenueStyle& style);

} // namespace dm::art
