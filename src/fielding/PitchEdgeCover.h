#pragma once

#include "fielding/FieldZone.h"

namespace dm {

/// One side of the pitch. For a ball that was played it sends its two nearest fielders, once the ball is slow
/// enough, and offers a run; for any ball it has the umpire ready to move aside.
class PitchEdgeCover : public FieldZone {
public:
    Ref<FielderMovement> nearestFielder1;
    Ref<FielderMovement> nearestFielder2;

private:
    void Enable() override;
    void ZoneEnter(Collider& other) override;
    void ZoneStay(Collider& other) override;
    void ZoneExit(Collider& other) override;
    void ResetEdge();
    /// Returns whether the ball was handed to the fielders.
    bool Cover(Collider& ball, bool mayOfferRun);

    bool fielderAllocated = false;
    int runInitiateCount = 0; ///< runs that this zone has offered in this delivery
};

} // namespace dm
