#pragma once

#include "state/BowlerType.h"

namespace dm {

/// What the fielding captain knows when he sets his field.
struct FieldSituation {
    int gameLenght = 5;
    int oversCompleted = 0;
    BowlerType bowlerType = BowlerType::Fast;
    bool leftHandedStriker = false;
    /// The striker has just come in or changed ends.
    bool newStriker = false;
    /// Runs an over that the batting side needs, or is scoring.
    float runsRequired = 0;
    /// 0 or 1: which of a pace bowler's two boundary fields is this over's.
    int fieldDecide = 0;
};

/// The overs in which the field attacks whatever the run rate.
bool IsOpeningPhase(int gameLenght, int oversCompleted);

/// The number of the `FieldPlacings` plan, 0 to 15, that suits the situation.
int ChooseFieldPlan(const FieldSituation& situation);

} // namespace dm
