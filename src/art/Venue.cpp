/*
 * Puts a venue together from its VenueStyle: stadium and grass materials on a VenueView, with the
 * rope pieces as children of the same root object. BuildVenue returns those materials and ropes so
 * that the caller can change them later. Postcards draw the same style through a DrawList, without
 * making scene objects.
 */
#include "art/Venue.h"

#include "art/venue/Outfield.h"
#include "art/venue/Signs.h"
#include "art/venue/VenueView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Scene.h"

namespace dm::art {
namespace {

constexpr glm::ivec2 kPostcardSize{880, 550};

const VenueStyle& StyleOf(int venue) {
    const std::span<const VenueStyle> styles = VenueStyles();
    // Numbers out of range take the nearest venue, so -1 gives the first. There must be at least
    // one style for the clamp to be valid.
    return styles[std::size_t(std::clamp(venue, 0, int(styles.size()) - 1))];
}

Bitmap TakePostcard(const VenueStyle& style) {
    const float aspect = float(kPostcardSize.x) / kPostcardSize.y;
    const DrawList list{
        .viewpoint = Viewpoint::Looking({-2.5F, 4.2F, -16}, {2, 9, 80}, 33, aspect),
        .items = VenueItems(style, GrassOf(style)),
    };
    return Photograph(list, kPostcardSize.x, kPostcardSize.y);
}

} // namespace

Venue BuildVenue(int venue) {
    const VenueStyle& style = StyleOf(venue);
    SceneObject& root = CreateObject("Venue");
    auto& view = root.Add<VenueView>();
    view.stadium = MakeMaterial({Shading::Baked, Texture(std::string(style.texture))});
    view.grass = MakeMaterial(GrassOf(style));

    Venue parts{view.stadium, view.grass};
    for (std::size_t piece = 0; piece < kRopePieces; ++piece) {
        // With three pieces the turns are 0, 120 and 240 degrees.
        SceneObject& rope = root.AddChild("Rope").SetLocalEuler({0, 360.0F * float(piece) / kRopePieces, 0});
        rope.Add<MeshRenderer>(Model("Rope", MakeRope), MakeMaterial({Shading::Baked}));
        parts.ropes.at(piece) = rope;
    }
    return parts;
}

Texture VenuePicture(int venue) {
    // The lambda may run after this function returns, so it keeps a pointer to the style itself
    // and not to a local variable.
    const VenueStyle* style = &StyleOf(venue);
    return {std::string(style->texture) + "/Postcard", [style] { return TakePostcard(*style); }};
}

void RegisterVenueTextures() {
    Texture::Register("Textures/Grass", PaintGrassGrain);
    for (const VenueStyle& style : VenueStyles())
        Texture::Register(std::string(style.texture), [&style] { return PaintCrowd(style.ground.stands); });
}

} // namespace dm::art
