/*
 * Builds a cricketer and adds the components that work on him: one for his looks, given the parts
 * and materials it needs, and on request another that takes his renderers.
 */
#include "scenes/Player.h"

#include "match/PlayerLooks.h"
#include "match/SeeThrough.h"
#include "platform/animation/Figure.h"
#include "platform/scene/SceneObject.h"

namespace dm::scenes {

Player BuildPlayer(SceneObject& object, const art::CricketerOptions& options) {
    const art::Cricketer cricketer = art::BuildCricketer(object, options);
    auto& looks = object.Add<PlayerLooks>();
    looks.skin = cricketer.skin;
    looks.isKeeper = options.gear == art::Gear::Keeper;
    looks.longBeard = cricketer.longBeard;
    looks.shortBeard = cricketer.shortBeard;
    looks.goatie = cricketer.goatie;
    looks.mustache = cricketer.mustache;
    // The index chooses the beard's colour, so these four must follow the numbering of
    // MakeBeardMaterial.
    looks.beardBlack = art::MakeBeardMaterial(0);
    looks.beardBrown = art::MakeBeardMaterial(1);
    looks.beardLight = art::MakeBeardMaterial(2);
    looks.beardGinger = art::MakeBeardMaterial(3);
    return {cricketer, looks};
}

SeeThrough& AddSeeThrough(const art::Cricketer& cricketer) {
    // Goes on the figure's object, so the cricketer must have been built already.
    auto& fade = cricketer.figure->Object().Add<SeeThrough>();
    fade.renderers = cricketer.renderers;
    return fade;
}

} // namespace dm::scenes
