/*
 * Turns tables of team colours, patterns and skin tones into textures drawn as SVG. DrawKit and
 * DrawSkin hand a list of swatches to PaletteSvg, with the kit adding artwork for the front and
 * back of the shirt. Both are registered under a path and run later, through references into the
 * constant tables. Badges are not registered: TeamBadge returns a texture that carries its own
 * maker. Teams are looked up by number through KitOf, so the order of the kit table is part of the
 * interface.
 */
#include "art/Kits.h"

#include "art/figure/Emblem.h"
#include "art/figure/Palette.h"

#include <fmt/core.h>

#include <array>

namespace dm::art {
namespace {

constexpr int kKitPixels = 512;
constexpr int kSkinPixels = 80;
constexpr int kBadgePixels = 384;
// Numbers 16 to 23 are the league's sides, from KXI to SH. AllStars, number 15, still counts with
// the nations and gets a shield.
constexpr int kFirstLeagueTeam = 16;

/// Shapes on one side of the shirt, 100 units wide, with the neck at the top and the hem at 84.
struct Pattern {
    const char* inTrim;
    const char* inAccent = "";
};

// Two bands that dip by 14 in the middle: one 9 high, then a gap of 3, then one 3 high.
constexpr Pattern kChevrons{"M0 27L50 41L100 27V36L50 50L0 36ZM0 39L50 53L100 39V42L50 56L0 42Z"};
constexpr Pattern kArrow{"M0 22L50 46L100 22V36L50 60L0 36Z", "M0 39L50 63L100 39V43L50 67L0 43Z"};
constexpr Pattern kSash{"M0 4H22L100 68V90Z", "M27 4H33L100 59V64Z"};
constexpr Pattern kBand{"M0 33H100V48H0Z", "M0 28H100V31H0ZM0 50H100V53H0Z"};
constexpr Pattern kHoops{"M0 32H100V40H0ZM0 48H100V56H0ZM0 64H100V72H0Z"};
constexpr Pattern kYoke{"M0 0H100V13Q50 20 0 13ZM0 74H100V90H0Z", "M0 70H100V72H0Z"};
constexpr Pattern kStripes{"M16 30H26V90H16ZM35 30H45V90H35ZM55 30H65V90H55ZM74 30H84V90H74Z",
                           "M0 29H100V32H0Z"};
constexpr Pattern kPanels{"M0 10Q34 44 22 90H0ZM100 10Q66 44 78 90H100Z",
                          "M3 10Q37 44 25 90H28Q40 44 6 10ZM97 10Q63 44 75 90H72Q60 44 94 10Z"};
// The accent line follows the ridge 6 units higher and is 3 thick, so 3 units of shirt show
// between the two.
constexpr Pattern kPeaks{"M0 66L17 46L33 62L50 38L67 62L83 46L100 66V90H0Z",
                         "M0 60L17 40L33 56L50 32L67 56L83 40L100 60V63L83 43L67 59L50 35L33 59L17 43L0 63Z"};
constexpr Pattern kRays{"M50 90L0 30V46ZM50 90L22 30H36ZM50 90L64 30H78ZM50 90L100 30V46Z",
                        "M50 90L45 34H55Z"};
constexpr Pattern kSwoosh{"M0 62Q50 66 100 26V42Q50 76 0 72Z", "M0 75Q50 79 100 47V52Q50 83 0 79Z"};
// Fills two opposite quarters; the other two keep the shirt's colour.
constexpr Pattern kQuarters{"M50 0H0V44H50ZM50 44H100V90H50Z"};
// The outer two diamonds are in trim and the middle one in accent, with one unit between
// neighbours: 10 to 36, 37 to 63 and 64 to 90.
constexpr Pattern kDiamonds{"M10 46L23 34L36 46L23 58ZM64 46L77 34L90 46L77 58Z",
                            "M37 46L50 34L63 46L50 58Z"};

// The tables fill this by position, with seven colours of the same type in a row, so two swapped
// values would still compile. England, for one, reads red shirt, navy sleeve, navy trim.
struct Kit {
    const char* name; ///< Follows "Textures/Kit".
    std::uint32_t shirt, sleeve, trim, trousers, pads, helmet, accent;
    Pattern pattern;
    Emblem emblem;
};

// By team number.
constexpr std::array<Kit, 23> kKits{{
    {"SA", 0x0b7a55, 0x0b7a55, 0xffd23c, 0x09583f, 0x0d6b4c, 0x09583f, 0xffffff, kSash, Emblem::Antelope},
    {"Aus", 0xffc526, 0xffc526, 0x0c6b47, 0xffc526, 0x12875a, 0x0c6b47, 0xe8402f, kChevrons,
     Emblem::Boomerang},
    {"India", 0x2478e8, 0x2478e8, 0xff8a22, 0x1f62c8, 0x17408c, 0x17408c, 0xffffff, kArrow, Emblem::Lotus},
    {"NZ", 0x2b303c, 0x2b303c, 0x35d0c8, 0x232731, 0x363c4a, 0x232731, 0xffffff, kPeaks, Emblem::Mountain},
    {"Eng", 0xe2343f, 0x1c2c66, 0x1c2c66, 0x1c2c66, 0x263a80, 0x1c2c66, 0xffffff, kBand, Emblem::Tower},
    {"SL", 0x2441b5, 0xffcf2e, 0xffcf2e, 0x1c3293, 0x1c3293, 0x172a7a, 0x33c6e8, kSwoosh, Emblem::Gem},
    {"PAK", 0x8fdc4a, 0x0d5a3a, 0x0d5a3a, 0x0d5a3a, 0x11704a, 0x0d5a3a, 0xffffff, kPanels, Emblem::Bolt},
    {"WI", 0x8e1f45, 0x8e1f45, 0xffc93c, 0x751838, 0x8e1f45, 0x66142f, 0x3fc7d8, kRays, Emblem::Palm},
    {"BAN", 0x12664f, 0xee3b3b, 0xee3b3b, 0x0f5541, 0x12664f, 0x0f5541, 0xffd23c, kHoops, Emblem::Claws},
    {"ZIM", 0xf04a2a, 0xf04a2a, 0xffd83a, 0xd63a20, 0xb82e1a, 0xb82e1a, 0x1b7a44, kDiamonds, Emblem::Flame},
    {"IRL", 0x22c47e, 0x22c47e, 0x18285c, 0x18285c, 0x203574, 0x18285c, 0xffffff, kYoke, Emblem::Knot},
    {"AFG", 0x54b4f5, 0x54b4f5, 0xd92c3c, 0x2d83d4, 0x2169b4, 0xd92c3c, 0xffffff, kPeaks, Emblem::Wings},
    {"UAE", 0xaab3c2, 0xd8323f, 0xd8323f, 0x4b5468, 0x5b657c, 0x3b4356, 0x15825a, kSwoosh, Emblem::Sail},
    {"SCT", 0x5a34a8, 0x1f2560, 0xe6e9ff, 0x1f2560, 0x4a2a8e, 0x1f2560, 0x4fc0f5, kDiamonds, Emblem::Antlers},
    {"AllStars", 0xf6f4ee, 0xf6f4ee, 0xe0a41c, 0xeceae2, 0xe0a41c, 0x1a2450, 0x1a2450, kRays, Emblem::Star},
    {"KXI", 0xf2f3f7, 0xc21f3a, 0xc21f3a, 0xc21f3a, 0xd6dae4, 0xa0182f, 0x22305e, kStripes, Emblem::Column},
    {"KKR", 0x2a1a4a, 0x2a1a4a, 0xa6f03a, 0x1e1336, 0x5a34a8, 0x1e1336, 0xb26bff, kPanels, Emblem::Spider},
    {"DD", 0x25222b, 0xf23a2e, 0xf23a2e, 0x25222b, 0xc92a22, 0xc92a22, 0xffb02e, kArrow, Emblem::Trident},
    {"CSK", 0xffe45c, 0x7a2fd0, 0x7a2fd0, 0x5c22a0, 0x7a2fd0, 0x5c22a0, 0xffffff, kBand, Emblem::Crown},
    {"RR", 0xf55aa8, 0xf55aa8, 0x2b1f66, 0x2b1f66, 0xd93f8e, 0x2b1f66, 0xffffff, kSash, Emblem::Sword},
    {"MI", 0x12b5c9, 0x12b5c9, 0xffffff, 0x0d4f7a, 0x0f6a9c, 0x0d4f7a, 0xffc531, kHoops, Emblem::Wave},
    {"RCB", 0xe8b53a, 0x6b1424, 0x6b1424, 0x6b1424, 0xcf9a26, 0x6b1424, 0xffffff, kQuarters, Emblem::Burst},
    {"SH", 0xff8a1e, 0xff8a1e, 0x3a2380, 0x3a2380, 0xe56f12, 0x3a2380, 0xffe45c, kStripes, Emblem::Sunrise},
}};

// Kept out of the team table, so it has no team number and is reached only by its path.
constexpr Kit kUmpire{"Umpire", 0xf0566a, 0xf0566a, 0x232c42,  0x232c42,
                      0x232c42, 0x232c42, 0x232c42, kChevrons, Emblem::Target};

struct Skin {
    const char* name;
    std::uint32_t skin, lips, hair;
};

constexpr std::array<Skin, 4> kSkins{{
    {"Lite", 0xf2b288, 0xb5604f, 0x5a3a22},
    {"Med", 0xdba273, 0x9c5442, 0x2b1e18},
    {"Ind", 0xbd8050, 0x7d4130, 0x1c1615},
    {"Black", 0x7d4c30, 0x4a251b, 0x161213},
}};

std::string PatternSvg(const Kit& kit) {
    // Painted from the bottom up: shirt, then trim, then accent, so where shapes overlap the
    // accent wins.
    return Filled("M0 0H100V90H0Z", kit.shirt) + Filled(kit.pattern.inTrim, kit.trim) +
           Filled(kit.pattern.inAccent, kit.accent);
}

Bitmap DrawKit(const Kit& kit) {
    // The shirt is taller on the figure than in the texture, so the emblem is squashed to come out square.
    const std::string front = PatternSvg(kit) + Filled("M47.5 0H52.5V25H47.5Z", kit.trim) +
                              R"svg(<g transform="scale(1 .65)">)svg" +
                              EmblemSvg(kit.emblem, kit.trim, 72, 34, 14) + "</g>";
    // Maps x to 200 - x, so the back fills 100 to 200 as a mirror image. The front's edge at 100
    // then meets the same edge of the back, and a sash or hoop runs on across the side seam
    // without a jump. The back has no emblem and no strip below the neck.
    const std::string back =
        R"svg(<g transform="translate(200 0) scale(-1 1)">)svg" + PatternSvg(kit) + "</g>";
    // The swatches are told apart only by their place in this list, so a change of order would
    // recolour the figure. The U suffixes are needed too: std::array deduces its type here and
    // rejects a mix of int and unsigned values.
    const std::array swatches{kit.shirt,  kit.sleeve, kit.trim,  kit.trousers, kit.pads,
                              kit.helmet, kit.accent, 0xf7f7f4U, 0xd5dae2U,    0x1c2029U};
    return Bitmap::FromSvg(PaletteSvg(front + back, swatches), kKitPixels);
}

// The last two swatches colour the gloves. Passing the skin tone for both gives bare hands.
Bitmap DrawSkin(const Skin& skin, std::uint32_t glove, std::uint32_t gloveFingers) {
    const std::array swatches{skin.skin, skin.lips, skin.hair, 0xffffffU, 0x1d1512U, glove, gloveFingers};
    return Bitmap::FromSvg(PaletteSvg("", swatches), kSkinPixels);
}

/// Nations bear a shield and the league's sides a roundel.
Bitmap DrawBadge(const Kit& kit, bool inLeague) {
    const char* outline = inLeague ? "M0 -46A46 46 0 0 0 0 46A46 46 0 0 0 0 -46Z"
                                   : "M0 -47Q18 -38 40 -38V0Q40 32 0 48Q-40 32 -40 0V-38Q-18 -38 0 -47Z";
    // The outline is centred on the origin, so scaling it draws the same shape inside itself.
    // White at 1, trim at 0.93 and shirt at 0.79 leave two rims: for the roundel, radii of 46,
    // 42.8 and 36.3.
    const auto layer = [&](float scale, std::uint32_t color) {
        return fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", scale, Filled(outline, color));
    };
    // A faint highlight over the left half, sized to stay inside the innermost layer: its radius
    // is 36 in a roundel of 36.3.
    const char* shine = inLeague ? "M0 -36A36 36 0 0 0 0 36Z" : "M0 -37Q-14 -30 -31 -30V0Q-31 25 0 38Z";
    return Bitmap::FromSvg(
        fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><g transform="translate(50 50)">)svg"
            R"svg({}{}{}<path fill="#ffffff" opacity=".14" d="{}"/>{}</g></svg>)svg",
            layer(1, 0xffffff), layer(0.93F, kit.trim), layer(0.79F, kit.shirt), shine,
            EmblemSvg(kit.emblem, kit.trim, 0, -1, 46)),
        kBadgePixels);
}

const Kit& KitOf(int teamNumber) {
    // Team 1 is entry 0. Both 0 and 24 make at() throw std::out_of_range, as 0 wraps round to a
    // huge index.
    return kKits.at(std::size_t(teamNumber - 1));
}

std::string KitPath(const Kit& kit) {
    return fmt::format("Textures/Kit{}", kit.name);
}

} // namespace

void RegisterKitsAndSkins() {
    // The makers keep references to table entries, which holds because the tables live as long as
    // the program.
    for (const Kit& kit : kKits) Texture::Register(KitPath(kit), [&kit] { return DrawKit(kit); });
    Texture::Register(KitPath(kUmpire), [] { return DrawKit(kUmpire); });
    for (const Skin& skin : kSkins) {
        Texture::Register(fmt::format("Textures/Skin{}", skin.name),
                          [&skin] { return DrawSkin(skin, skin.skin, skin.skin); });
        // The same skin with orange gloves, for the wicketkeeper. With the plain variant this
        // makes eight skin textures.
        Texture::Register(fmt::format("Textures/WSkin{}", skin.name),
                          [&skin] { return DrawSkin(skin, 0xff8a22, 0xffa23e); });
    }
}

Texture TeamKit(int teamNumber) {
    // Only names the path, so it relies on RegisterKitsAndSkins having run to say how the kit is
    // drawn.
    return Texture(KitPath(KitOf(teamNumber)));
}

Texture TeamBadge(int teamNumber) {
    const Kit& kit = KitOf(teamNumber);
    // The path comes with its maker, so a badge needs no earlier registration.
    return {fmt::format("Textures/Badge{}", kit.name),
            [&kit, teamNumber] { return DrawBadge(kit, teamNumber >= kFirstLeagueTeam); }};
}

} // namespace dm::art
