#pragma once

#include "fielding/FieldZone.h"

namespace dm {

class BowlerRunUpScript;

/// The bowler's end of the pitch: it offers a run, and sends the bowler and one fielder after a slow ball.
class PitchTopCover : public FieldZone {
public:
    Ref<BowlerRunUpScript> nearestFielder1;
    Ref<FielderMovement> nearestFielder2;

private:
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
