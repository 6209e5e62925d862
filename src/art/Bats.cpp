/*
 * Draws bat textures and logos as SVG and builds the one bat mesh that the textures wrap.
 * ForEachBat walks the brands and levels and is the single source of paths, both for registration
 * and for the list of paths. A registered maker runs DrawBat, which sets two Side drawings next to
 * each other, each layered from wood, stickers and grip. MakeBat joins a turned handle to the
 * blade and maps each triangle into the matching half, so the units of drawing and mesh must
 * agree.
 */
#include "art/Bats.h"

#include "art/figure/Emblem.h"
#include "art/figure/Sculpt.h"
#include "platform/render/Shapes.h"

#include <fmt/core.h>

#include <array>

namespace dm::art {
namespace {

// The texture shows the face and the back side by side, each 26 x 174 units of 5 mm.
constexpr float kUnit = 0.005F;
constexpr float kSideUnits = 26;
constexpr float kLengthUnits = 174;
// Height of the handle's end above the origin. With the toe at -0.8 the bat is 0.86 m long, or 172
// of the 174 units, which leaves one spare at either end.
constexpr float kHandleTop = 0.06F;
constexpr int kTexturePixels = 208;
constexpr int kLogoPixels = 320;

constexpr int kTopLevel = 5;
constexpr std::uint32_t kWillow = 0xe4b26c;
constexpr std::uint32_t kGold = 0xffc531;
constexpr std::uint32_t kInk = 0x1c2029;

struct Brand {
    const char* code;
    std::uint32_t color;
    std::uint32_t contrast;
    Emblem emblem;
};

constexpr Brand kPlain{"Plain", 0x8a6a3e, 0xf3dcae, Emblem::Target};
constexpr std::array<Brand, 6> kBrands{{
    {"GW", 0xe8402f, 0xffffff, Emblem::Chevrons},
    {"BOS", 0x1f62d8, 0x9fe6ff, Emblem::Shark},
    {"AB", 0x149a55, 0xe4ff7a, Emblem::Arrow},
    {"BS", 0x7e29d6, 0xffd0f4, Emblem::Comet},
    {"WK", 0xff7a14, 0x2a1c12, Emblem::Hexagon},
    {"RA", 0x0fa5a5, 0xffffff, Emblem::Bolt},
}};

/// A band across the blade from `top` to `bottom`, which dips to a point in the middle.
std::string Chevron(float top, float bottom, std::uint32_t color) {
    // Both edges dip by 5, so the band keeps its thickness: for 158 and 160 the sides span 158 to
    // 160 and the middle 163 to 165.
    return Filled(fmt::format("M0 {0}L13 {1}L26 {0}V{2}L13 {3}L0 {2}Z", top, top + 5, bottom, bottom + 5),
                  color);
}

std::string Wood(std::uint32_t color) {
    return Filled("M0 0H26V174H0Z", color) +
           R"(<path stroke="#7a4a14" stroke-width=".35" opacity=".22" fill="none" d="M4.5 56Q5.5 120 4 174M9 56Q8 110 9.5 174)"
           R"(M13.5 70Q14.5 130 13 174M17.5 56Q16.5 120 18 174M22 56Q23 110 21.5 174"/>)";
}

// Covers units 0 to 55, which MakeBat maps to heights from 0.065 down to -0.21, just past the
// blade's start at -0.2. Side paints it last, over the wood.
std::string Grip(std::uint32_t color, std::uint32_t rings) {
    return Filled("M0 0H26V55H0Z", color) +
           Filled("M0 0H26V3H0ZM0 20H26V21.5H0ZM0 36H26V37.5H0ZM0 51H26V55H0Z", rings);
}

/// Each level adds to the one before, and the last is lacquered black and gold.
std::string Stickers(const Brand& brand, int level, bool isBack) {
    const std::uint32_t lining = level >= 4 ? kGold : kInk;
    // The label reaches lower with each level, to 85 at level 1 and 105 at level 5, and its point
    // lies 5 further down.
    const auto end = float(80 + 5 * level);
    std::string svg;
    // These panels go in before the label so that it covers their tops: they start at 90, and at
    // level 3 the label already ends at 95.
    if (level >= 3)
        svg +=
            Filled(isBack ? "M5 90H21L13 160Z" : "M0 90H3.5V150L0 160ZM26 90H22.5V150L26 160Z", brand.color);
    if (level >= 4) svg += Chevron(161, 175, brand.color) + Chevron(158, 160, kGold);
    svg += Filled(fmt::format("M0 65H26V{0}L13 {1}L0 {0}Z", end, end + 5), brand.color);
    for (int stripe = 0; stripe < level; ++stripe) {
        // Stripes are 1.8 thick and 3.5 apart, which leaves gaps of 1.7. At level 2 they start at
        // 91.5 and 95.
        const float top = end + 1.5F + 3.5F * float(stripe);
        svg += Chevron(top, top + 1.8F, lining);
    }
    return svg + EmblemSvg(brand.emblem, brand.contrast, 13, (67 + end) / 2, 15);
}

// Level 0 returns early without stickers, so the plain brand's colours and emblem show in its logo
// but not on the bat.
std::string Side(const Brand& brand, int level, bool isBack) {
    if (level == 0) return Wood(kWillow) + Grip(0x3a404e, kInk);
    return Wood(level == kTopLevel ? 0x2a2d38 : kWillow) + Stickers(brand, level, isBack) +
           Grip(level == 1 ? 0xeeeeea : brand.color, level >= 4 ? kGold : kInk);
}

Bitmap DrawBat(const Brand& brand, int level) {
    // The raw string needs its svg delimiter: the bracket and quote that end the translate
    // attribute would close a plain one.
    return Bitmap::FromSvg(
        fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="52" height="174">{}<g transform="translate(26 0)">{}</g></svg>)svg",
            Side(brand, level, false), Side(brand, level, true)),
        kTexturePixels);
}

// The colour is padded to six digits. Without that, 0x0fa5a5 would be written as fa5a5, which is
// not a valid SVG colour.
Bitmap DrawLogo(const Brand& brand) {
    return Bitmap::FromSvg(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect x="5" y="5" width="90" height="90" rx="22" )"
            R"(fill="#{:06x}" stroke="#ffffff" stroke-width="5"/>{}</svg>)",
            brand.color, EmblemSvg(brand.emblem, brand.contrast, 50, 50, 58)),
        kLogoPixels);
}

/// Five flat faces: the hitting face, two edges, and the two halves of the back that meet in the spine.
Mesh Blade() {
    // One cross-section of the blade. The edge and spine are depths measured back from the hitting
    // face, not z values.
    struct Section {
        float height, halfWidth, edge, spine;
    };
    constexpr std::array<Section, 7> kSections{{{-0.2F, 0.014F, 0.02F, 0.03F},
                                                {-0.245F, 0.05F, 0.022F, 0.036F},
                                                {-0.275F, 0.059F, 0.024F, 0.04F},
                                                {-0.62F, 0.059F, 0.038F, 0.066F},
                                                {-0.785F, 0.059F, 0.024F, 0.034F},
                                                {-0.8F, 0.044F, 0.018F, 0.022F},
                                                {-0.8F, 0, 0, 0}}};
    constexpr float kFace = 0.016F;
    // The fractions u and v are rounded back to a corner and a section. At u = 1 the remainder
    // turns corner 5 into corner 0, which closes the loop. The last section shrinks to a point at
    // the height of the one before, which closes the toe with a flat end.
    return shapes::Surface(5, kSections.size() - 1,
                           [&](float u, float v) {
                               const auto [y, x, edge, spine] =
                                   kSections[std::size_t(RoundToInt(v * (kSections.size() - 1)))];
                               const std::array<Vec3, 5> corners{{{x, y, kFace},
                                                                  {-x, y, kFace},
                                                                  {-x, y, kFace - edge},
                                                                  {0, y, kFace - spine},
                                                                  {x, y, kFace - edge}}};
                               return corners[std::size_t(RoundToInt(u * 5) % 5)];
                           })
        .Facet();
}

// Visits the plain bat, then six brands at five levels: 31 paths. The brands passed on are the
// constants above, not copies, so a maker may hold a reference to one after the walk has ended.
void ForEachBat(const std::function<void(const std::string& path, const Brand&, int level)>& visit) {
    visit("Textures/BatPlain", kPlain, 0);
    for (const Brand& brand : kBrands)
        for (int level = 1; level <= kTopLevel; ++level)
            visit(fmt::format("Textures/Bat{}_L{}", brand.code, level), brand, level);
}

} // namespace

void RegisterBats() {
    ForEachBat([](const std::string& path, const Brand& brand, int level) {
        Texture::Register(path, [&brand, level] { return DrawBat(brand, level); });
    });
}

std::vector<std::string> BatTexturePaths() {
    std::vector<std::string> paths;
    ForEachBat([&](const std::string& path, const Brand&, int) { paths.push_back(path); });
    return paths;
}

Texture BatLogo(int brand) {
    // Brand 1 is entry 0 of the table. A number outside 0 to 6 makes at() throw std::out_of_range;
    // a negative one wraps to a huge index.
    const Brand& maker = brand == 0 ? kPlain : kBrands.at(std::size_t(brand - 1));
    return {fmt::format("Textures/BatLogo{}", maker.code), [&maker] { return DrawLogo(maker); }};
}

Mesh MakeBat() {
    Mesh bat = shapes::Lathe({{0, kHandleTop},
                              {0.021F, 0.058F},
                              {0.0175F, 0.04F},
                              {0.0175F, -0.19F},
                              {0.02F, -0.215F},
                              {0, -0.22F}},
                             10);
    // The triangle's centre picks the half, because corners at z = 0.016 belong to the hitting
    // face and to the edges alike. The face's centres lie at 0.016 and pass the test; those of the
    // edges lie deeper and fall to the back.
    return Welded(MappedByFace(bat.Add(Blade()), [](Vec3 corner, Vec3 centre) {
        // At the blade's full half width of 0.059, across is about 0.45, so the face takes u from
        // 0.02 to 0.48 and the back from 0.52 to 0.98. The signs differ because x runs the other
        // way when seen from behind.
        const float across = corner.x / kUnit / kSideUnits;
        return Vec2{(centre.z > 0.015F ? 0.5F - across : 1.5F + across) / 2,
                    (kHandleTop + kUnit - corner.y) / kUnit / kLengthUnits};
    }));
}

} // namespace dm::art
