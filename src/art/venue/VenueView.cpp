/*
 * Turns a venue's style into a list of models with materials, and draws that list with the venue's
 * lighting. `VenueItems` gathers sky, field and stadium through `Parts`, which names each piece
 * after the venue and stores how to make it. `VenueView` keeps the list until the stadium texture
 * names another venue, and on every draw copies the match's grass settings into it. At night it
 * also scatters camera flashes over the seats.
 */
#include "art/venue/VenueView.h"

#include "art/venue/Floodlights.h"
#include "art/venue/Landmarks.h"
#include "art/venue/Noise.h"
#include "art/venue/Outfield.h"
#include "art/venue/Pitch.h"
#include "art/venue/Signs.h"
#include "art/venue/Stands.h"
#include "art/venue/Surroundings.h"
#include "platform/scene/Clock.h"

#include <fmt/core.h>

namespace dm::art {
namespace {

/// Names one venue's parts, so that each is generated once and only for the venue in use.
class Parts {
public:
    // Only a reference is kept, and the makers stored below hold the style's address, so the style
    // must outlive the items.
    explicit Parts(const VenueStyle& style) : style(style) {}

    void Add(std::string_view name, std::function<Mesh()> make, Material material) {
        items.push_back({Model(NameOf(name), std::move(make)), std::move(material)});
    }
    void Add(std::string_view name, Mesh (*make)(const VenueStyle&), Material material) {
        // Captures the style's address and not `this`, because the items outlive the `Parts` that
        // made them.
        Add(
            name, [make, venue = &style] { return make(*venue); }, std::move(material));
    }
    Texture Picture(std::string_view name, Bitmap (*paint)(const Ground&)) const {
        return {NameOf(name), [paint, ground = &style.ground] { return paint(*ground); }};
    }

    const VenueStyle& style;
    std::vector<DrawItem> items;

private:
    // The venue's path keeps equal part names apart, as in "Textures/StadiumA/Pitch".
    std::string NameOf(std::string_view part) const { return fmt::format("{}/{}", style.texture, part); }
};

void AddField(Parts& parts, const Material& grass) {
    const Color light = parts.style.sky.isNight ? Color{0.92F, 0.91F, 0.93F} : kWhite;
    parts.Add("Grass", MakeOutfield, grass);
    parts.Add("Pitch", MakePitch, {Shading::Decal, parts.Picture("Pitch", PaintPitch), light});
    parts.Add("Markings", MakeMarkings, {Shading::Decal});
    parts.Add("TurfSigns", MakeTurfSigns,
              {Shading::Decal, parts.Picture("TurfSign", PaintTurfSign), light.WithAlpha(0.85F)});
}

/// Nearest first, so that hidden pixels are not painted.
void AddStadium(Parts& parts) {
    // A pointer, so that the lambdas below copy an address that stays good after `parts` is gone.
    const VenueStyle* style = &parts.style;
    const Material baked{Shading::Baked};
    const Material crowd{Shading::Baked, Texture(std::string(style->texture))};
    parts.Add("Boards", MakeBoards, {Shading::Baked, parts.Picture("Boards", PaintBoards)});
    parts.Add("BowlersEnd", MakeBowlersEnd, baked);
    parts.Add("StrikersEnd", MakeStrikersEnd, baked);
    for (int sector = 0; sector < kSectors; ++sector) {
        parts.Add(
            fmt::format("Terraces{}", sector), [=] { return MakeTerraces(*style, sector); }, crowd);
        parts.Add(
            fmt::format("Stands{}", sector), [=] { return MakeStands(*style, sector); }, baked);
    }
    parts.Add("Floodlights", MakeFloodlights, baked);
    parts.Add("Horizon", MakeHorizon, baked);
    if (style->sky.isNight) parts.Add("Glare", MakeGlare, {.shading = Shading::Additive, .twoSided = true});
}

/// Cameras flash here and there in the crowd.
void AddFlashes(DrawList& list, const VenueStyle& style) {
    constexpr int kFlashes = 70;
    constexpr double kFlashesPerSecond = 2.2;
    for (int flash = 0; flash < kFlashes; ++flash) {
        // The whole part of the phase numbers the flash and the fraction is its age. At 7.25 the
        // turn is 7, the brightness 0.75 and the alpha about 0.56. The hash staggers the starts,
        // and each new turn picks another seat, so a flash lasts about 0.45 seconds and does not
        // repeat in place.
        const double phase = GameTime() * kFlashesPerSecond + Hash(flash, 0);
        const int turn = int(phase);
        const float brightness = 1 - float(phase - turn);
        const Vec3 seat = SeatAt(style, Hash(flash, turn + 1), Hash(turn, flash + kFlashes));
        list.AddSprite(Shading::Additive, SoftSpot(), seat, Vec2{1.1F},
                       kWhite.WithAlpha(brightness * brightness));
    }
}

} // namespace

Material GrassOf(const VenueStyle& style) {
    return {Shading::Grass, Texture("Textures/Grass"), style.ground.turf.tint, {12, 12}};
}

std::vector<DrawItem> VenueItems(const VenueStyle& style, const Material& grass) {
    Material mown = grass;
    // Stripes belong to the ground, so they replace any that the given grass brings.
    mown.stripes = style.ground.turf.stripes;
    Parts parts(style);
    parts.Add("Sky", MakeSky, {Shading::Sky});
    AddField(parts, mown);
    AddStadium(parts);
    return std::move(parts.items);
}

void VenueView::Draw(DrawList& list) {
    const VenueStyle& style = VenueStyleFor(stadium->texture.Path());
    // Styles live in one static table, so comparing addresses is enough. The pointer starts as
    // null, which makes the first draw build the list.
    if (std::exchange(shownStyle, &style) != &style) items = VenueItems(style, *grass);
    for (DrawItem& item : items) {
        // A match can change its grass while the venue stays the same, so tint and tiling are
        // refreshed on each draw. The stripes are left alone.
        if (item.material.shading != Shading::Grass) continue;
        item.material.tint = grass->tint;
        item.material.tiling = grass->tiling;
    }
    // Copied, not moved, since the same items serve the next draw.
    list.items.insert(list.items.end(), items.begin(), items.end());
    list.lighting = style.Light();
    if (style.sky.isNight) AddFlashes(list, style);
}

} // namespace dm::art
