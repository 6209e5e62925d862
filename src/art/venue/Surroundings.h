#pragma once

#include "art/venue/Scenery.h"

namespace dm::art {

/// The sky with its stars and moon.
Mesh MakeSky(const VenueStyle& style);
/// The hills and the clouds.
Mesh MakeHorizon(const VenueStyle& style);
/// A few trees behind one bay of the stands.
void AddTrees(Scenery& scenery);

} // namespace dm::art
