#pragma once

#include "tournaments/TeamLabel.h"

namespace dm {

/// The strip under a cup's table that says what comes next. Its three looks start inactive.
struct CupOutlook {
    Ref<SceneObject> nextMatch;
    Ref<ui::Text> matchNumber;
    TeamLabel opponent;
    Ref<SceneObject> through; ///< The player has reached the knock-outs.
    Ref<SceneObject> out;     ///< His cup is over.
};

} // namespace dm
