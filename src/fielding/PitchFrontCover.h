#pragma once

#include "fielding/FieldZone.h"

namespace dm {

/// The middle of the pitch: it offers a run, and a little later moves the umpire out of the way.
class PitchFrontCover : public FieldZone {
private:
    void ZoneEnter(Collider& other) override;
    Routine MoveUmpire();
};

} // namespace dm
