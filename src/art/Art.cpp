/*
 * Runs the registration of kits, skins, bats, venue textures and sounds on the first call; a
 * static flag turns later calls away.
 */
#include "art/Art.h"

#include "art/Bats.h"
#include "art/Kits.h"

#include "art/Venue.h"
#include "art/sound/Sounds.h"
#include <utility>

namespace dm::art {

void RegisterArt() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    RegisterKitsAndSkins();
    RegisterBats();
    RegisterVenueTextures();
    RegisterCrowdSounds();
    RegisterImpactSounds();
    RegisterInterfaceSounds();
}

} // namespace dm::art
