/*
 * Exposes RunnerBody's state under the non-striker's own names, with "NonStrikeState" as the
 * animator parameter that follows it.
 */
#pragma once

#include "batting/RunnerBody.h"

namespace dm {

/// The non-striker's body.
class NonStrikeAnimScript : public RunnerBody {
public:
    using NSBATSMINSTATE = RunnerState;

    NonStrikeAnimScript() : RunnerBody("NonStrikeState") {}

    NSBATSMINSTATE NonStrikeState() const { return State(); }
    void SetNonStrikeState(NSBATSMINSTATE newState) { SetState(newState); }
};

} // namespace dm
