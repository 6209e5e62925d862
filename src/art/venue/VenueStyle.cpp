/*
 * Holds the looks of the venues as constant tables and finds one by its texture path. Grounds and
 * skies are kept apart, and `kVenues` pairs them, so that one ground can serve by day and by
 * night. A venue only refers to its ground and sky, which works because the tables last as long as
 * the program. For the same reason callers may keep the address of a style they are given and
 * compare it later. A ground also carries the function that builds its landmark.
 */
#include "art/venue/VenueStyle.h"

#include "art/venue/Landmarks.h"

namespace dm::art {
namespace {

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// The first venue uses this ground, so it is also what an unknown texture path shows. Its tint is
// the plain one, which leaves the turf's green unchanged.
constexpr Ground kGreenbankPark{
    .name = "GREENBANK PARK",
    .stands = {.tiers = 2,
               .roof = Roof::Arches,
               .frame = Hex(0xf1efe8),
               .wall = Hex(0x2b4a7c),
               .seats = Hex(0x2d5597),
               .trim = Hex(0x1aa3a0),
               .canopy = Hex(0xffffff),
               .supporters = {Hex(0xffc526), Hex(0x2478e8)}},
    .pitch = {.soil = Hex(0xe8cf9a),
              .wear = Hex(0xb8935e),
              .grassCover = 0.06F,
              .cracks = 0.22F,
              .crackSize = 0.22F,
              .scuffs = 0.5F},
    .turf = {.green = Hex(0x56a63b),
             .stripes = {Vec3{1 / 6.1F, 0, 0.075F}, Vec3{0, 1 / 12.0F, 0.046F}},
             .tint = kPlainGrassTint},
    .tree = Tree::Oak,
    .mastBearing = 7.8F,
    .landmark = AddClockPavilion,
};

// The greenest pitch of the five, and the least cracked and scuffed.
constexpr Ground kKinglands{
    .name = "KINGLANDS",
    .stands = {.tiers = 2,
               .roof = Roof::Gables,
               .frame = Hex(0xe9dfc8),
               .wall = Hex(0x5a2238),
               .seats = Hex(0x6e2a44),
               .trim = Hex(0x9c2748),
               .canopy = Hex(0x55637f),
               .supporters = {Hex(0xf3efe6), Hex(0xd8394a)}},
    .pitch = {.soil = Hex(0xe0d49c),
              .wear = Hex(0xa8935e),
              .grassCover = 0.62F,
              .cracks = 0.05F,
              .crackSize = 0.3F,
              .scuffs = 0.35F},
    .turf = {.green = Hex(0x3c9a45),
             .stripes = {Vec3{1 / 2.4F, 0, 0.095F}, Vec3{0}},
             .tint = kPlainGrassTint},
    .tree = Tree::Fir,
    .mastBearing = 24,
    .landmark = AddCastle,
};

// Used by a day and a night venue, so a change here shows in both. The pitch is bare earth with
// the deepest scuffs of the five.
constexpr Ground kGarden{
    .name = "SSV GARDEN",
    .stands = {.tiers = 1,
               .roof = Roof::Awnings,
               .frame = Hex(0xf6dcb4),
               .wall = Hex(0xa8472c),
               .seats = Hex(0xb0603c),
               .trim = Hex(0xe0397a),
               .canopy = Hex(0xff9a22),
               .supporters = {Hex(0xff8a22), Hex(0x38a8f0)}},
    .pitch = {.soil = Hex(0xeac088),
              .wear = Hex(0xbf8752),
              .grassCover = 0,
              .cracks = 0.6F,
              .crackSize = 0.26F,
              .scuffs = 0.85F},
    .turf = {.green = Hex(0x629d38),
             .stripes = {Vec3{0.11F, 0.11F, 0.04F}, Vec3{0.11F, -0.11F, 0.04F}},
             .tint = {0.647F, 0.549F, 0.494F}},
    .tree = Tree::Palm,
    .mastBearing = 15,
    .landmark = AddPalace,
};

// Also shared by day and night. It has the tallest stands, with three tiers, and the coarsest
// cracks, with plates half a metre across.
constexpr Ground kArena{
    .name = "ARENA",
    .stands = {.tiers = 3,
               .roof = Roof::Ring,
               .frame = Hex(0xdde3ec),
               .wall = Hex(0x232a3a),
               .seats = Hex(0x48587e),
               .trim = Hex(0xff5a36),
               .canopy = Hex(0xc4cedd),
               .supporters = {Hex(0xf04438), Hex(0xf3efe6)}},
    .pitch = {.soil = Hex(0xe6d8b4),
              .wear = Hex(0xae9872),
              .grassCover = 0.14F,
              .cracks = 0.55F,
              .crackSize = 0.5F,
              .scuffs = 0.75F},
    .turf = {.green = Hex(0x4aa93a), .stripes = {Vec3{0}, Vec3{0, 1 / 5.0F, 0.1F}}, .tint = kPlainGrassTint},
    .tree = Tree::Oak,
    .mastBearing = 9.6F,
    .landmark = AddSkyline,
};

// Its cracks are the finest of the five, and it appears only under a night sky.
constexpr Ground kEdenOval{
    .name = "EDEN OVAL",
    .stands = {.tiers = 2,
               .roof = Roof::Sails,
               .frame = Hex(0xe6e9f5),
               .wall = Hex(0x2c1f5e),
               .seats = Hex(0x47308c),
               .trim = Hex(0xb45cff),
               .canopy = Hex(0xf1e9ff),
               .supporters = {Hex(0x22c7b8), Hex(0xf25c9c)}},
    .pitch = {.soil = Hex(0xe8cd9e),
              .wear = Hex(0xb38c60),
              .grassCover = 0.12F,
              .cracks = 0.2F,
              .crackSize = 0.16F,
              .scuffs = 0.45F},
    .turf = {.green = Hex(0x42a548),
             .stripes = {Vec3{0.24F, 0.12F, 0.06F}, Vec3{0.24F, -0.12F, 0.06F}},
             .tint = kPlainGrassTint},
    .tree = Tree::Palm,
    .mastBearing = 12,
    .landmark = AddHarbourWheel,
};

// A sun of all ones leaves the default light as it is.
constexpr SkyStyle kSummer{
    .isNight = false,
    .bands = {Hex(0xdff1fa), Hex(0xa9dcfa), Hex(0x6dbcf5), Hex(0x3a92e8), Hex(0x2670d2)},
    .haze = Hex(0xc4e4f7),
    .nearHills = Hex(0x5aa9a0),
    .farHills = Hex(0x7db4dc),
    .hillHeight = 88,
    .clouds = 11,
    .cloudBase = Hex(0xbcd6f2),
    .sun = {1, 1, 1},
};

// The most clouds and the highest hills of all the skies: 26 clouds stand about 14 degrees apart,
// and far peaks reach up to 126 metres. The sun loses red and gains blue, for a colder light.
constexpr SkyStyle kOvercast{
    .isNight = false,
    .bands = {Hex(0xeef1ee), Hex(0xcfdde6), Hex(0xa5bfd8), Hex(0x7fa0c6), Hex(0x6485b4)},
    .haze = Hex(0xcfdde6),
    .nearHills = Hex(0x5d9478),
    .farHills = Hex(0x8aa3bd),
    .hillHeight = 120,
    .clouds = 26,
    .cloudBase = Hex(0x93a5bf),
    .sun = {0.86F, 0.94F, 1.12F},
};

// The second band is paler than the one at the horizon, which leaves a bright belt above the haze.
// With no clouds, `cloudBase` is not read when the horizon is built.
constexpr SkyStyle kHeat{
    .isNight = false,
    .bands = {Hex(0xffcf8f), Hex(0xffe0ae), Hex(0xcfe3dc), Hex(0x7cc0e4), Hex(0x4496d8)},
    .haze = Hex(0xfbdcae),
    .nearHills = Hex(0xd9a066),
    .farHills = Hex(0xe9b98f),
    .hillHeight = 70,
    .clouds = 0,
    .cloudBase = Hex(0xf8d5b4),
    .sun = {1.14F, 1, 0.8F},
};

// Low hills: the far peaks stay below 32 metres and the near ones below 18.
constexpr SkyStyle kDeepBlue{
    .isNight = false,
    .bands = {Hex(0xcdeefc), Hex(0x8fd6fa), Hex(0x4aaef5), Hex(0x2380e6), Hex(0x175cc8)},
    .haze = Hex(0xaedcf8),
    .nearHills = Hex(0x6fb0c4),
    .farHills = Hex(0x8cc2e6),
    .hillHeight = 30,
    .clouds = 6,
    .cloudBase = Hex(0xbcd6f2),
    .sun = {1, 1.03F, 1.12F},
};

// Counts as night in spite of the glow at its horizon, so it gets stars, a moon, the floodlights'
// glare, camera flashes and the night lighting. The faintest stars are tinted towards the middle
// band, here a purple.
constexpr SkyStyle kDusk{
    .isNight = true,
    .bands = {Hex(0xe8784e), Hex(0x9c4474), Hex(0x4a2a6c), Hex(0x1c1848), Hex(0x0b0c2c)},
    .haze = Hex(0x3c2558),
    .nearHills = Hex(0x38214c),
    .farHills = Hex(0x5c3162),
    .hillHeight = 70,
    .clouds = 0,
    .cloudBase = kBlack,
    .sun = {1.08F, 1, 0.88F},
};

// Shares the low hills of the arena's day sky, so the outline behind that ground stays of a like
// height after dark.
constexpr SkyStyle kCityNight{
    .isNight = true,
    .bands = {Hex(0x8a4f86), Hex(0x46397f), Hex(0x1f2560), Hex(0x0d1540), Hex(0x070c28)},
    .haze = Hex(0x1d2a5e),
    .nearHills = Hex(0x1d2452),
    .farHills = Hex(0x2f2c66),
    .hillHeight = 30,
    .clouds = 0,
    .cloudBase = kBlack,
    .sun = {1, 1, 1},
};

// Unlike the other two night skies, this one cools the light: red falls to 0.96 and blue rises to
// 1.04.
constexpr SkyStyle kHarbourNight{
    .isNight = true,
    .bands = {Hex(0x2f9c9a), Hex(0x176078), Hex(0x0e3458), Hex(0x081a3c), Hex(0x040a22)},
    .haze = Hex(0x103456),
    .nearHills = Hex(0x0b2b44),
    .farHills = Hex(0x12465e),
    .hillHeight = 80,
    .clouds = 0,
    .cloudBase = kBlack,
    .sun = {0.96F, 1, 1.04F},
};

// The order is the venue number, so inserting a row renumbers those after it, and the first row is
// the fallback. Each path must differ from the others: it selects the venue, names the crowd's
// picture and prefixes the names of the venue's generated parts. The night rows have paths of
// their own although they share a ground with a day row.
constexpr std::array<VenueStyle, 7> kVenues{{
    {"Textures/StadiumA", kGreenbankPark, kSummer},
    {"Textures/StadiumB", kKinglands, kOvercast},
    {"Textures/StadiumC", kGarden, kHeat},
    {"Textures/StadiumD", kArena, kDeepBlue},
    {"Textures/StadiumCNight", kGarden, kDusk},
    {"Textures/StadiumDNight", kArena, kCityNight},
    {"Textures/StadiumE", kEdenOval, kHarbourNight},
}};

} // namespace

Lighting VenueStyle::Light() const {
    Lighting light = sky.isNight ? Lighting::Night() : Lighting{};
    // The tint multiplies whichever light was chosen, night included. At dusk the night sun's red
    // is scaled by 1.08 and its blue by 0.88.
    light.sun *= sky.sun;
    return light;
}

// The span views the static table, so it stays valid and nothing is copied.
std::span<const VenueStyle> VenueStyles() {
    return kVenues;
}

const VenueStyle& VenueStyleFor(std::string_view texture) {
    // The whole path must match, so "Textures/StadiumC" does not pick the night venue whose path
    // begins the same way.
    for (const VenueStyle& style : kVenues)
        if (style.texture == texture) return style;
    return kVenues.front();
}

} // namespace dm::art
