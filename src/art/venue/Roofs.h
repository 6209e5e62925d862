#pragma once

#include "art/venue/Scenery.h"

namespace dm::art {

/// A strip across one bay between two (radius, height) points; it faces the field when `to` is the higher.
Mesh BayBand(Vec2 from, Vec2 to);

/// Roofs one bay in the ground's own way. `back` is the (radius, height) of its last row of seats.
void AddRoof(Scenery& scenery, Vec2 back, int bay);

} // namespace dm::art
