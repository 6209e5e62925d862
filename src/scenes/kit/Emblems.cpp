/*
 * Supplies the pictures and titles for challenges, deliveries, teams and field plans. Challenges
 * and deliveries are looked up by enum value in constant tables and drawn as badges from an icon
 * and a tone. Field maps are written as SVG text instead: a fixed drawing of the ground, with a
 * dot for each fielder placed by OnMap.
 */
#include "scenes/kit/Emblems.h"

#include "art/Kits.h"
#include "fielding/FieldPlans.h"
#include "scenes/kit/Skins.h"
#include "state/TeamNumbers.h"

#include <fmt/format.h>

namespace dm::emblems {
namespace {

using namespace theme;

struct Look {
    const char* icon;
    Tone tone;
    const char* title = "";
};

// The entries follow the order of the Challenge enum, whose value is the index. A value past the
// end makes `at` throw std::out_of_range.
constexpr std::array<Look, kChallengeCount> kChallenges{{{"six", kPurpleTone, "SUPER SIXES"},
                                                         {"boundary", kBlueTone, "BOUNDARY FINDER"},
                                                         {"shield", kTealTone, "BLOCK IT"},
                                                         {"stopwatch", kGoldTone, "SUPER OVER"},
                                                         {"heart", kRedTone, "SURVIVAL"},
                                                         {"bottle", kGreenTone, "BOTTLES"}}};

// In the order of the Delivery enum, so the question mark belongs to Hidden. Titles stay empty
// here.
constexpr std::array<Look, 8> kDeliveries{{{"in-swing", kTealTone},
                                           {"out-swing", kTealTone},
                                           {"off-spin", kPurpleTone},
                                           {"wrist-spin", kPurpleTone},
                                           {"straight", kBlueTone},
                                           {"slow", kGoldTone},
                                           {"short", kRedTone},
                                           {"question", kNavyTone}}};

// The shapes are centred on the origin, which FieldMapSvg moves to the middle of its 200 by 200
// picture.
constexpr const char* kGround = R"(<circle r="100" fill="#0b1733" opacity=".88"/>
<circle r="92" fill="#2d8f45" stroke="#fff" stroke-width="2.5"/>
<ellipse rx="42" ry="52" fill="#43ad4f" stroke="#fff" stroke-width="1.4" stroke-dasharray="4 4"/>
<rect x="-4.5" y="-17" width="9" height="34" rx="2" fill="#ecd7a4"/>)";

/// Near the middle distances are stretched, or the keeper and the slips would be one blot.
Vec2 OnMap(Vec3 position) {
    constexpr float kRopeMetres = 68.5F;
    // A dot of radius 5 at 84 reaches 89, just inside the boundary circle of radius 92.
    constexpr float kFarthestDot = 84;
    constexpr float kStretch = 0.8F;
    // An exponent below 1 lifts small shares more than large ones: 10 metres out lands at about 18
    // instead of 12.
    const Vec2 flat{position.x, -position.z};
    // The minimum of 1 avoids a division by zero for a fielder at the very centre.
    const float distance = std::max(Length(flat), 1.0F);
    return flat / distance * kFarthestDot * std::pow(Clamp01(distance / kRopeMetres), kStretch);
}

std::string FieldMapSvg(int plan) {
    // The delimiter `svg` is needed because the text itself contains a bracket followed by a
    // quote, which would end a plain raw string.
    std::string svg =
        std::string(R"svg(<svg width="200" height="200"><g transform="translate(100 100)">)svg") + kGround;
    for (int slot = 0; slot < kFielderSlots; ++slot) {
        const Vec2 dot = OnMap(FieldPlanAt(plan).Position(slot));
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="5" fill="{}" stroke="#0b1733" stroke-width="1.8"/>)",
                           dot.x, dot.y, slot == kKeeperSlot ? "#ffd84a" : "#fff");
    }
    return svg + "</g></svg>";
}

} // namespace

Sprite Of(Challenge challenge) {
    const Look& look = kChallenges.at(std::size_t(challenge));
    return skins::Badge(look.icon, look.tone);
}

const char* TitleOf(Challenge challenge) {
    return kChallenges.at(std::size_t(challenge)).title;
}

Sprite Of(Delivery delivery) {
    const Look& look = kDeliveries.at(std::size_t(delivery));
    return skins::Badge(look.icon, look.tone);
}

Sprite TeamBadges() {
    // The question mark takes cell 0, so a team's number is also its cell: team 3 is in cell 3.
    std::vector<Sprite> cells{skins::Badge("question", kNavyTone)};
    for (int team = 1; team <= kTeamCount; ++team) cells.push_back(Sprite::FromTexture(art::TeamBadge(team)));
    return Sprite::Atlas("team badges", std::move(cells));
}

Sprite FieldMap(int plan) {
    // The plan number is part of the name, so no two plans share one. The lambda holds its own
    // copy of it.
    return Sprite::FromSvg(fmt::format("field map {}", plan), [plan] { return FieldMapSvg(plan); });
}

} // namespace dm::emblems
