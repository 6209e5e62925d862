#pragma once

#include "batting/RunnerBody.h"

namespace dm {

class Camera;

/// The copy of the player's batsman that runs for him and celebrates his milestones.
class HiddenBatsminAnimScript : public RunnerBody {
public:
    using HSBATSMINSTATE = RunnerState;

    HiddenBatsminAnimScript() : RunnerBody("HidStrikeState") {}

    Ref<Camera> CamTwo;

    HSBATSMINSTATE HidStrikeState() const { return State(); }
    void SetHidStrikeState(HSBATSMINSTATE newState) { SetState(newState); }
    void StartCelebAchivement();

private:
    Routine CelebAchivement();
};

} // namespace dm
