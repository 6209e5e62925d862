/*
 * Picks the computer batsman's stroke from two hand-written tables, one for each hand.
 * `ChooseStroke` finds the sector that holds the planned direction, and `FirstMatch` then takes
 * the first row in it that fits the ball. The row comes back as a description only: its change of
 * direction takes effect when `AngleChange::Apply` is called on it. `ContactLead` is independent
 * of the tables and works out how far forward a stroke in a given direction meets the ball.
 */
#include "bowling/AiStrokes.h"

#include "platform/scene/Random.h"

#include <cmath>
#include <span>
#include <vector>

namespace dm {
namespace {

using namespace intervals;
using enum AiStroke;
using enum AngleChange::Kind;
using enum StrokeRule::Note;

/// The rules for one stretch of planned directions. The first that matches is played.
struct StrokeSector {
    // In degrees, 0 being past the bowler and 90 toward +x. Neighbouring sectors share an end that
    // just one of them includes, so 20 belongs to the straight sector and 45 to the one that runs
    // up to 80.
    Interval angle;
    // Order matters, as an earlier row hides a later one wherever both fit. A row such as
    // {Above(0.88), Cut, 0, {Set, 60, 119}, 10} says that a ball more than 0.88 m to the +x side
    // of the stance is cut, with no notes, in a new direction drawn from 60 to 119 degrees, for a
    // loss of 10 m/s.
    std::vector<StrokeRule> rules;
};

// Limits a rule by the ball's distance from middle stump as well as from the stance. `x` is the
// last member of the rule, so this spares a row from spelling out the members before it. These
// rows must stand above the plain ones: for a right-hander's hit at 90 with `line` 1.0 and `x`
// 1.3, the Cut with NoTiming comes first, and below {AtLeast(0.4), Cut} it would not be reached.
StrokeRule WhenX(Interval x, StrokeRule rule) {
    rule.x = x;
    return rule;
}

// The two hands are not mirror images: each has its own strengths.
// clang-format off
const StrokeSector kRightHanded[] = {
    {ClosedOpen(140, 170), {
        WhenX(Above(1.2), {kAny, None, NoTiming}),
        {Above(0.88), Cut, 0, {Set, 60, 119}, 10},
        {Closed(0.45, 0.88), BackOffside, 0, {Minus, 20, 34}, 8},
        {ClosedOpen(0.11, 0.45), Glance, BackShot | KeptDown},
        {ClosedOpen(-0.1, 0.11), Drive, 0, {Set, 20, 49}, 12},
        {ClosedOpen(-0.45, -0.1), LegGlance, BackShot, {Set, -140, -61}, 12},
        {Below(-0.45), Glance, BackShot | KeptDown | NoTiming},
    }},
    {Open(110, 140), {
        WhenX(Above(1.2), {kAny, Cut, NoTiming}),
        {Above(0.88), Cut, 0, {Minus, 20, 34}, 8},
        {Closed(0.35, 0.88), BackOffside},
        {ClosedOpen(0.11, 0.35), Glance, BackShot | KeptDown, {Plus, 15, 29}, 8},
        {ClosedOpen(-0.1, 0.11), Drive, 0, {Set, 20, 49}, 12},
        {ClosedOpen(-0.45, -0.1), LegGlance, 0, {Set, -140, -61}, 12},
        {Below(-0.45), BackOffside, NoTiming},
    }},
    {Closed(80, 110), {
        WhenX(Above(1.2), {kAny, Cut, NoTiming}),
        {AtLeast(0.4), Cut},
        {ClosedOpen(0.25, 0.4), SwingOut, 0, {Minus, 20, 34}, 8},
        {ClosedOpen(0.15, 0.25), Drive, 0, {Set, 30, 59}, 10},
        {Open(-0.1, 0.15), Drive, 0, {Set, -35, 34}, 10},
        {Closed(-0.22, -0.1), Swing, 0, {Set, -60, -11}, 12},
        {ClosedOpen(-0.5, -0.22), LegGlance, BackShot, {Set, -90, -31}, 10},
        {Below(-0.5), LegGlance, BackShot | NoTiming},
    }},
    {ClosedOpen(45, 80), {
        WhenX(Above(1.2), {kAny, Cut, NoTiming}),
        {AtLeast(0.9), Cut, 0, {Plus, 10, 29}, 8},
        {ClosedOpen(0.25, 0.9), SwingOut},
        {ClosedOpen(0.07, 0.25), Drive, 0, {Minus, 10, 29}, 8},
        {ClosedOpen(-0.06, 0.07), Drive, 0, {Set, -20, 34}, 10},
        {Below(-0.06), LegGlance, BackShot, {Set, -120, -61}, 10},
    }},
    {Open(20, 45), {
        {Above(1.2), SwingOut, 0, {Set, 35, 69}, 8},
        {OpenClosed(0.88, 1.2), Drive, 0, {Set, 60, 99}, 10},
        {OpenClosed(0.65, 0.88), SwingOut, 0, {Set, 35, 69}, 8},
        {Closed(0.03, 0.65), Drive},
        {ClosedOpen(-0.15, 0.03), Drive, 0, {Set, -30, 29}, 8},
        {Open(-0.4, -0.15), LegGlance, BackShot, {Set, -120, -51}, 10},
        {AtMost(-0.4), None, NoTiming},
    }},
    {Closed(-20, 20), {
        WhenX(Above(1.2), {Above(0.4), None, NoTiming}),
        {Above(1.2), LegGlance, BackShot | NoTiming},
        {OpenClosed(0.75, 1.2), Swing, NoTiming},
        {OpenClosed(0.6, 0.75), SwingOut, 0, {Set, 30, 64}, 10},
        {OpenClosed(0.4, 0.6), Drive, 0, {Plus, 15, 24}, 6},
        {Closed(-0.1, 0.4), Drive},
        {ClosedOpen(-0.22, -0.1), DriveLegSide, 0, {Minus, 15, 24}, 8},
        {ClosedOpen(-0.5, -0.22), LegGlance, BackShot, {Set, -170, -91}, 12},
        {Below(-0.5), LegGlance, BackShot | NoTiming},
    }},
    {Open(-45, -20), {
        WhenX(Above(1.2), {kAny, Leave, NoTiming}),
        {Above(0.88), Cut, 0, {Set, 60, 99}, 14},
        {OpenClosed(0.65, 0.88), SwingOut, 0, {Set, 45, 69}, 12},
        {OpenClosed(0.4, 0.65), Drive, 0, {Set, 25, 49}, 10},
        {OpenClosed(0.25, 0.4), Drive, 0, {Set, -10, 34}, 8},
        {OpenClosed(-0.2, 0.25), DriveLegSide},
        {Closed(-0.25, -0.2), Swing, 0, {Minus, 10, 29}, 8},
        {ClosedOpen(-0.35, -0.25), DriveLegSide},
        {ClosedOpen(-0.4, -0.35), LegGlance, BackShot, {Set, 80, 139}, 10},
        {Below(-0.4), None, NoTiming},
    }},
    {OpenClosed(-80, -45), {
        WhenX(Above(1.2), {kAny, Leave, NoTiming}),
        {AtLeast(0.87), Drive, 0, {Set, 60, 119}, 12},
        {Open(0.5, 0.87), Swing, 0, {Set, 40, 79}, 12},
        {OpenClosed(0.33, 0.5), Drive, 0, {Set, 20, 49}, 10},
        {OpenClosed(0.2, 0.33), Drive, 0, {Set, -25, 29}, 10},
        {Closed(-0.2, 0.2), Swing},
        {ClosedOpen(-0.35, -0.2), Pull, 0, {Minus, 10, 29}, 8},
        {Below(-0.35), LegGlance, 0, {Set, -120, -61}, 10},
    }},
    {Closed(-110, -80), {
        WhenX(Above(1.2), {Above(0.45), Cut, NoTiming}),
        {Above(0.45), Cut, 0, {Set, 50, 89}, 12},
        {OpenClosed(0.25, 0.45), SwingOut, 0, {Set, 15, 59}, 10},
        {OpenClosed(0.16, 0.25), Swing, 0, {Plus, 20, 29}, 8},
        {OpenClosed(-0.25, 0.16), Pull},
        {Closed(-0.5, -0.25), LegGlance, BackShot, {Plus, 20, 29}, 8},
        {Below(-0.5), LegGlance, BackShot | NoTiming},
    }},
    {ClosedOpen(-140, -120), {
        WhenX(Above(1.2), {kAny, None, NoTiming}),
        {Above(0.88), Cut, 0, {Set, 60, 119}, 10},
        {Closed(0.3, 0.88), SwingOut, 0, {Set, 30, 69}, 12},
        {ClosedOpen(0.11, 0.3), Drive, 0, {Set, -35, 34}, 10},
        {ClosedOpen(-0.25, 0.11), Pull},
        {ClosedOpen(-0.45, -0.25), LegGlance, 0, {Minus, 15, 29}, 8},
        {Below(-0.45), Pull, NoTiming},
    }},
    {Open(-170, -140), {
        WhenX(Above(1.2), {kAny, None, NoTiming}),
        {Above(0.88), Cut, 0, {Set, 60, 119}, 10},
        {Closed(0.3, 0.88), Swing, 0, {Set, 30, 69}, 12},
        {ClosedOpen(0.11, 0.3), Drive, 0, {Set, -35, 34}, 10},
        {ClosedOpen(-0.1, 0.11), Pull, 0, {Plus, 20, 34}, 8},
        {ClosedOpen(-0.45, -0.1), LegGlance, BackShot},
        {Below(-0.45), LegGlance, BackShot | NoTiming},
    }},
};

// Directions and lines keep the same signs as in the right-hander's table and are not flipped for
// the hand. A hit at 90 is therefore on this batsman's leg side and brings pulls and leg glances,
// while his cuts answer balls at negative lines. In the sector from 80 to 110 the distance from
// the stumps decides as well: at `line` 0.6, a ball at `x` 0.3 is pulled, but one at 0.55 gets a
// leg glance with NoTiming.
const StrokeSector kLeftHanded[] = {
    {ClosedOpen(140, 170), {
        WhenX(Below(-1.2), {Below(-0.87), None, NoTiming}),
        {Above(0.45), LegGlance, BackShot | NoTiming},
        {Closed(0.05, 0.45), LegGlance, BackShot},
        {ClosedOpen(-0.1, 0.05), Pull, 0, {Minus, 20, 34}, 8},
        {ClosedOpen(-0.25, -0.1), Drive, 0, {Set, -30, 29}, 10},
        {ClosedOpen(-0.87, -0.25), Swing, 0, {Set, -70, -31}, 12},
        {Below(-0.87), Cut, 0, {Set, -110, -61}, 10},
    }},
    {Open(110, 140), {
        WhenX(Below(-1.2), {Below(-0.87), None, NoTiming}),
        {Above(0.45), Pull, NoTiming},
        {Closed(0.25, 0.45), LegGlance, 0, {Plus, 20, 34}, 8},
        {ClosedOpen(-0.1, 0.25), Pull},
        {ClosedOpen(-0.25, -0.1), Drive, 0, {Set, -30, 29}, 8},
        {ClosedOpen(-0.87, -0.25), SwingOut, 0, {Set, -70, -31}, 10},
        {Below(-0.87), Cut, 0, {Set, -110, -61}, 12},
    }},
    {Closed(80, 110), {
        WhenX(Above(0.5), {Above(0.5), LegGlance, BackShot | NoTiming}),
        WhenX(AtMost(0.5), {Above(0.5), Pull}),
        WhenX(Above(0.5), {Closed(-0.16, 0.4), LegGlance, BackShot | NoTiming}),
        WhenX(AtMost(0.5), {Closed(-0.16, 0.4), Pull}),
        {OpenClosed(0.4, 0.5), BackOffside, 0, {Set, 90, 139}, 8},
        {ClosedOpen(-0.25, -0.16), Swing, 0, {Set, -10, 59}, 8},
        {ClosedOpen(-0.8, -0.25), SwingOut, 0, {Set, -90, -31}, 10},
        {ClosedOpen(-1.2, -0.8), Cut, 0, {Set, -100, -51}, 12},
        {Below(-1.2), Cut, NoTiming},
    }},
    {ClosedOpen(45, 80), {
        {Above(0.25), LegGlance, BackShot, {Set, 60, 119}, 10},
        {Closed(0.15, 0.25), Pull, 0, {Plus, 10, 29}, 8},
        {ClosedOpen(-0.25, 0.15), Swing},
        {ClosedOpen(-0.5, -0.25), Drive, 0, {Set, -45, -21}, 8},
        {Below(-0.5), SwingOut, 0, {Set, -60, -31}, 10},
    }},
    {Open(20, 45), {
        WhenX(Below(-1.2), {Below(-0.4), Leave, NoTiming}),
        {AtLeast(0.4), None, NoTiming},
        {ClosedOpen(-0.15, 0.4), DriveLegSide},
        {ClosedOpen(-0.25, -0.15), Drive, 0, {Set, -30, 29}, 8},
        {ClosedOpen(-0.4, -0.25), Drive, 0, {Set, -30, 29}, 10},
        {Below(-0.4), Cut, 0, {Set, -30, 29}, 10},
    }},
    {Closed(-20, 20), {
        WhenX(Below(-1.2), {Below(-0.75), Cut, NoTiming}),
        {Above(0.5), LegGlance, BackShot | NoTiming},
        {OpenClosed(0.22, 0.5), LegGlance, BackShot, {Set, 90, 169}, 12},
        {ClosedOpen(0.1, 0.22), DriveLegSide, 0, {Plus, 15, 24}, 8},
        {ClosedOpen(-0.4, 0.1), Drive},
        {ClosedOpen(-0.6, -0.4), Drive, 0, {Minus, 15, 24}, 6},
        {ClosedOpen(-0.75, -0.6), SwingOut, 0, {Plus, 31, 65}, 10},
        {Below(-0.75), LegGlance, BackShot | NoTiming},
    }},
    {Open(-45, -20), {
        {AtLeast(0.15), Drive, 0, {Set, -30, 29}, 8},
        {ClosedOpen(-0.1, 0.15), Drive},
        {ClosedOpen(-0.25, -0.1), Drive, 0, {Set, -30, 29}, 8},
        {Open(-0.7, -0.25), Drive},
        {AtMost(-0.7), SwingOut, 0, {Minus, 10, 29}, 8},
    }},
    {OpenClosed(-80, -45), {
        {Above(0.35), LegGlance, 0, {Set, 90, 159}, 12},
        {Closed(0.2, 0.35), Pull, 0, {Set, 60, 99}, 10},
        {Open(-0.15, 0.2), SwingOut},
        {OpenClosed(-0.3, -0.15), Drive, 0, {Plus, 20, 34}, 8},
        {OpenClosed(-0.9, -0.3), SwingOut},
        {Closed(-1.2, -0.9), Cut, 0, {Minus, 20, 34}, 8},
        {Below(-1.2), Leave, NoTiming},
    }},
    {Closed(-110, -80), {
        WhenX(Below(-1.2), {AtMost(-0.7), Cut, NoTiming}),
        {Above(0.5), Leave, NoTiming},
        {OpenClosed(0.22, 0.5), LegGlance, BackShot, {Set, 90, 169}, 10},
        {OpenClosed(0.1, 0.22), Swing, 0, {Set, 30, 89}, 12},
        {Closed(-0.25, 0.1), Drive, 0, {Plus, 40, 54}, 10},
        {ClosedOpen(-0.4, -0.25), Cut},
        {Open(-0.7, -0.4), SwingOut, 0, {Plus, 20, 29}, 8},
        {Below(-0.7), Cut, 0, {Set, -100, -51}, 10},
    }},
    {ClosedOpen(-140, -120), {
        WhenX(Below(-1.2), {Below(-0.87), None, NoTiming}),
        {Above(0.45), BackOffside, NoTiming},
        {Closed(0.1, 0.45), LegGlance, 0, {Set, 60, 139}, 10},
        {ClosedOpen(-0.11, 0.1), Drive, 0, {Set, -45, -16}, 10},
        {Open(-0.35, -0.11), Glance, BackShot | KeptDown},
        {Closed(-0.87, -0.35), BackOffside},
        {Below(-0.87), Cut, 0, {Plus, 20, 34}, 8},
    }},
    {Open(-170, -140), {
        {Above(0.45), Glance, BackShot | KeptDown | NoTiming},
        {Closed(0.1, 0.45), LegGlance, 0, {Set, 60, 139}, 10},
        {ClosedOpen(-0.11, 0.1), Drive, 0, {Set, -45, -16}, 10},
        {ClosedOpen(-0.5, -0.11), Glance, BackShot | KeptDown},
        {ClosedOpen(-0.87, -0.5), BackOffside, 0, {Plus, 15, 29}, 8},
        {ClosedOpen(-1.2, -0.87), Cut, 0, {Set, -110, -61}, 10},
        {Below(-1.2), None, NoTiming},
    }},
};
// clang-format on

StrokeRule FirstMatch(const std::vector<StrokeRule>& rules, float line, float x) {
    // Both measures have to fit the same row. They differ by where he stands, so a ball close to
    // the stumps can still be far from him.
    for (const StrokeRule& rule : rules) {
        if (rule.line.Contains(line) && rule.x.Contains(x)) return rule;
    }
    // A ball that fits no row of its sector is let go without a stroke. The search does not move
    // on to another sector.
    return {kAny, None, NoTiming};
}

} // namespace

// Set ignores the planned direction and takes the drawn one, so its range may be negative. Plus
// and Minus hold positive degrees and shift the plan: {Minus, 20, 34} turns 150 into something
// from 130 down to 116. The result may lie in another sector, and the stroke stays as chosen. It
// is not wrapped at 180 either, so a new row has to keep its sums within the range that the caller
// can use.
float AngleChange::Apply(float angle) const {
    // No random number is drawn here, so an unchanged direction comes back exactly as planned.
    if (kind == Keep) return angle;
    // The upper bound of the draw is exclusive, and the + 1 lets `to` itself come up.
    const auto degrees = static_cast<float>(RandomInt(from, to + 1));
    return kind == Set ? degrees : angle + (kind == Plus ? degrees : -degrees);
}

// Needs the direction as planned, before any change, because the sector is looked up by it. `line`
// and `x` describe the same ball from two origins, so they must come from the same prediction. The
// rule is returned by value, and the caller may alter its copy without touching the tables.
StrokeRule ChooseStroke(bool leftHanded, float angle, float line, float x) {
    using Sectors = std::span<const StrokeSector>;
    // The span gives both tables one type, so that a single loop can walk either of them without
    // copying rows.
    for (const StrokeSector& sector : leftHanded ? Sectors(kLeftHanded) : Sectors(kRightHanded)) {
        if (sector.angle.Contains(angle)) return FirstMatch(sector.rules, line, x);
    }
    // Directions outside the sectors, such as 175 or -115, end in a block with NoTiming, whatever
    // the ball's line.
    return {kAny, Block, NoTiming};
}

// The sign of the direction counts in one band only. With a `speedLead` of 0.5, a stroke at 10
// degrees gives 0.7, at 30 gives 0.6, at 60 gives 0, at -60 gives 0.5 and at 150 gives 0.2. Behind
// square the result turns negative once `speedLead` is under 0.3, which puts the contact further
// back than usual.
float ContactLead(float angle, float speedLead) {
    // The straighter the stroke, the further forward it meets the ball.
    const float offStraight = std::abs(angle);
    if (offStraight <= 20) return speedLead + 0.2F;
    if (offStraight < 45) return speedLead + 0.1F;
    // Tested on the signed angle, so strokes from 45 up to 80 on the +x side ignore the ball's
    // speed, while those on the -x side fall through to the next line.
    if (ClosedOpen(45, 80).Contains(angle)) return 0;
    return offStraight <= 110 ? speedLead : speedLead - 0.3F;
}

} // namespace dm
