#pragma once

#include "fielding/FieldZone.h"
#include "platform/scene/Math.h"

namespace dm {

/// A gap in the field: it sends its two nearest fielders after any ball that enters.
class GapCover : public FieldZone {
public:
    Ref<FielderMovement> nearestFielder1;
    Ref<FielderMovement> nearestFielder2;
    Vec3 gapCenter{0};
    float gapRadius = 0;
    float gapHeight = 0;

private:
    void Enable() override;
    void ZoneEnter(Collider& other) override;
    void GapSize();
};

} // namespace dm
