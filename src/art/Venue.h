#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

#include <array>

namespace dm {
class SceneObject;
}

namespace dm::art {

/// What a match changes to dress a venue.
struct Venue {
    /// Its texture's path ("Textures/StadiumA" and so on) picks the stands, the sky, the light and the pitch.
    MaterialRef stadium;
    MaterialRef grass;
    /// The boundary rope in three pieces, 68.5 m from the middle at scale 1.
    std::array<Ref<SceneObject>, 3> ropes;
};

/// Builds a whole ground round the origin, with its own light, dressed as venue 0 to 6. As it is, it serves
/// as the backdrop of a menu.
Venue BuildVenue(int venue = 0);

/// A postcard of venue 0 to 6, in the shape 16:10.
Texture VenuePicture(int venue);

void RegisterVenueTextures();

} // namespace dm::art
