#pragma once

#include "batting/Interval.h"

namespace dm {

/// The strokes of the computer batsman.
enum class AiStroke {
    None,
    Drive,
    DriveLegSide,
    Pull,
    Swing,
    SwingOut,
    Cut,
    BackOffside,
    LegGlance,
    Glance,
    Block,
    BlockLefty,
    Leave,
    Duck,
};

/// How a stroke bends the direction that the batsman had planned: by a whole number of degrees in a range.
struct AngleChange {
    enum class Kind { Keep, Set, Plus, Minus };
    Kind kind = Kind::Keep;
    int from = 0;
    int to = 0;

    /// Draws the new direction.
    float Apply(float angle) const;
};

/// One row of the stroke tables: the balls that it answers, and how.
struct StrokeRule {
    enum Note : unsigned {
        NoTiming = 1, ///< The stroke is for show; the ball goes by.
        BackShot = 2, ///< A deflection, which cannot be lofted as far.
        KeptDown = 4, ///< Played under the close catchers.
    };

    Interval line; ///< The ball's x measured from the batsman's stance, in metres.
    AiStroke stroke = AiStroke::None;
    unsigned notes = 0;
    AngleChange change = {};
    float powerReduce = 0; ///< Metres a second lost by hitting against the ball's line.
    Interval x = {};       ///< The ball's x measured from middle stump.

    bool Has(Note note) const { return (notes & note) != 0; }
};

/// The stroke for a hit planned at `angle` degrees, at a ball predicted at `x`, which is `line` from the
/// stance.
StrokeRule ChooseStroke(bool leftHanded, float angle, float line, float x);

/// How far up the pitch from the usual point, in metres, a stroke at `angle` meets the ball. `speedLead`
/// grows with the ball's speed.
float ContactLead(float angle, float speedLead);

} // namespace dm
