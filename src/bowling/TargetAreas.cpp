/*
 * Works out where a delivery ought to pitch, as circles on the ground for good and acceptable
 * balls. `LayoutFor` picks a table of spots by variation and, for pace and straight spin, by
 * layout. `LayOutAreas` then shifts each spot for the batsman's stance and a spinner's turn, and
 * widens its radius. Positions are in metres, with z falling towards the batsman.
 */
#include "bowling/TargetAreas.h"

#include <array>

namespace dm {
namespace {

// `followsStance` says whether the spot moves along x with the batsman's shift or stays fixed on
// the pitch.
struct Spot {
    float x, z;
    bool followsStance;
};

constexpr Spot Fixed(float x, float z) {
    return {x, z, false};
}

constexpr Spot Stance(float x, float z) {
    return {x, z, true};
}

// The tables fill these members by position, so a change of order here compiles without complaint
// and moves the areas.
struct Layout {
    Spot good, fullA, fullB, shortBall, okGood, okShort, okOther;
};

// The first row of all three pace tables shares this spot and the next, so a change here affects
// swinging and straight balls alike.
constexpr Spot kOkAreaGood = Fixed(0.35F, -6.02F);
constexpr Spot kOkAreaShort = Fixed(0.56F, -1.1F);

// Pace, by `AreaLayout`.
constexpr std::array<Layout, 3> kOutSwing{{
    {Stance(0.29F, -5.9F), Fixed(0.01F, -9), Fixed(1.04F, -9.1F), Stance(0.37F, -1), kOkAreaGood,
     kOkAreaShort, Stance(0.41F, -8)},
    {Stance(-0.19F, -5.9F), Stance(-0.01F, -9), Fixed(-0.97F, -9.1F), Stance(-0.1F, -1),
     Stance(-0.2F, -6.02F), Stance(-0.3F, -1.23F), Stance(-0.31F, -8)},
    {Stance(-0.25F, -5.9F), Stance(-0.01F, -9), Fixed(-1, -9.1F), Stance(-0.25F, -1), Stance(-0.2F, -6.02F),
     Stance(-0.44F, -1.23F), Stance(-0.31F, -8)},
}};
// A pace bowler's curve chooses between these tables but does not shift the spots within them.
constexpr std::array<Layout, 3> kInSwing{{
    {Stance(0.29F, -6.1F), Stance(0.01F, -9.1F), Fixed(1.04F, -9.1F), Stance(0.37F, -1), kOkAreaGood,
     kOkAreaShort, Stance(0.41F, -8)},
    {Stance(-0.02F, -6.1F), Stance(-0.01F, -9.1F), Fixed(-0.47F, -9.1F), Stance(-0.01F, -1),
     Stance(-0.2F, -6.02F), Fixed(-0.1F, -1.23F), Stance(-0.31F, -8)},
    {Stance(-0.07F, -6.1F), Fixed(-0.01F, -9.1F), Fixed(-1, -9.1F), Stance(-0.21F, -1), Stance(-0.2F, -6.02F),
     Stance(-0.44F, -1.23F), Stance(-0.31F, -8)},
}};
constexpr std::array<Layout, 3> kStraightPace{{
    {Stance(0.29F, -6.1F), Fixed(0.01F, -9.1F), Fixed(1.04F, -9.1F), Stance(0.37F, -1), kOkAreaGood,
     kOkAreaShort, Stance(0.41F, -8)},
    {Stance(-0.19F, -5.9F), Stance(-0.01F, -9), Fixed(-0.97F, -9.1F), Stance(-0.1F, -1),
     Stance(-0.2F, -6.02F), Stance(-0.3F, -1.23F), Stance(-0.31F, -8)},
    {Stance(-0.25F, -6.02F), Stance(-0.01F, -9), Fixed(-1, -9.1F), Stance(-0.25F, -1), Stance(-0.2F, -6.02F),
     Stance(-0.44F, -1.23F), Stance(-0.31F, -8)},
}};

// The spin tables keep to z -5.74 to -7.9, where the pace tables run from -1 to -9.1. The four
// turning balls have one layout each, whichever hand the batsman uses and whichever side the
// bowler comes from.
constexpr Layout kGoogly{Stance(-0.25F, -6.75F), Stance(0.05F, -7.74F), Fixed(0.59F, -7.67F),
                         Fixed(0.002F, -5.74F),  Stance(-0.2F, -6.9F),  Fixed(-0.008F, -5.8F),
                         Stance(0.24F, -7.9F)};
constexpr Layout kOffBreak{Stance(-0.27F, -6.75F), Stance(-0.05F, -7.74F), Fixed(0.5F, -7.67F),
                           Fixed(0.002F, -5.74F),  Stance(-0.2F, -6.9F),   Fixed(-0.008F, -5.8F),
                           Stance(0.24F, -7.9F)};
constexpr Layout kLegBreak{Stance(0.27F, -6.75F), Stance(0.05F, -7.74F), Fixed(0.59F, -7.67F),
                           Fixed(0.35F, -5.8F),   Stance(0.2F, -6.9F),   Fixed(-0.008F, -5.8F),
                           Stance(0.24F, -7.9F)};
constexpr Layout kDoosra{Stance(0.27F, -6.75F), Stance(0.05F, -7.74F), Fixed(0.55F, -7.67F),
                         Fixed(0.1F, -5.74F),   Stance(0.2F, -6.9F),   Fixed(-0.008F, -5.8F),
                         Stance(0.24F, -7.9F)};
// Every spot in the two straight spin layouts is fixed, so a batsman who shifts his stance does
// not move them. A slight curve still does.
constexpr Layout kStraightSpinLeft{Fixed(-0.1F, -6.99F),  Fixed(-0.05F, -7.7F), Fixed(-0.59F, -7.7F),
                                   Fixed(-0.13F, -5.74F), Fixed(0.2F, -6.9F),   Fixed(-0.2F, -5.8F),
                                   Fixed(0.24F, -7.9F)};
constexpr Layout kStraightSpinRight{Fixed(0.13F, -6.99F), Fixed(0, -7.7F),    Fixed(0.59F, -7.7F),
                                    Fixed(0.1F, -5.74F),  Fixed(0.2F, -6.9F), Fixed(0.2F, -5.8F),
                                    Fixed(0.24F, -7.9F)};

/// Metres that a full bend moves a spinner's areas. A short ball has further to turn.
constexpr float kTurnAllowance = 0.3F;
// Used for both short areas, the good and the acceptable one. At a curve of 0.5 they move 0.25 m,
// the others 0.15 m.
constexpr float kShortTurnAllowance = 0.5F;

const Layout& LayoutFor(const AreaSituation& situation) {
    const int layout = static_cast<int>(situation.layout);
    switch (situation.variation) {
    case DeliveryVariation::OutSwing: return kOutSwing[layout];
    case DeliveryVariation::InSwing: return kInSwing[layout];
    case DeliveryVariation::Googly: return kGoogly;
    case DeliveryVariation::OffBreak: return kOffBreak;
    case DeliveryVariation::LegBreak: return kLegBreak;
    case DeliveryVariation::Doosra: return kDoosra;
    default: break;
    }
    // What remains is a straight ball, for which the variation alone does not tell pace from spin.
    if (!situation.spinner) return kStraightPace[layout];
    // Round the wicket shares the left-hander's layout here, unlike pace, which has a row for it.
    return situation.layout == AreaLayout::RightHander ? kStraightSpinRight : kStraightSpinLeft;
}

} // namespace

TargetAreas LayOutAreas(const AreaSituation& situation, const AreaRadii& radii, float widening) {
    const auto area = [&](Spot spot, float radius, float turnAllowance = kTurnAllowance) {
        // The sign of the curve gives the side. A spinner's spot at x 0.27 with a curve of -0.5
        // moves by -0.15 to 0.12, and a stance shift of 0.1 then brings it to 0.22 if it follows
        // the batsman.
        const float turn = situation.spinner ? situation.curve * turnAllowance : 0;
        const float stance = spot.followsStance ? situation.stanceXAdd : 0;
        // The widening is the same for all areas, so it helps the small ones most in proportion:
        // 0.08 turns a radius of 0.1 into 0.18, but 0.6 into only 0.68.
        return TargetArea{{spot.x + turn + stance, 0, spot.z}, radius + widening};
    };
    const Layout& layout = LayoutFor(situation);
    return {.goodAreaGood = area(layout.good, radii.good),
            .goodAreaFullRightA = area(layout.fullA, radii.fullA),
            .goodAreaFullRightB = area(layout.fullB, radii.fullB),
            .goodAreaShortRightA = area(layout.shortBall, radii.shortBall, kShortTurnAllowance),
            .okAreaGood = area(layout.okGood, radii.okGood),
            .okAreaShort = area(layout.okShort, radii.okShort, kShortTurnAllowance),
            .okAreaOther = area(layout.okOther, radii.okOther)};
}

} // namespace dm
