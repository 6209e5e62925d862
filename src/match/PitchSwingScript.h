#pragma once

#include "bowler/Delivery.h"
#include "platform/scene/Component.h"

namespace dm {

class BowlingController;

/// The air in front of the striker, in which a ball that has begun to swing keeps swinging.
class PitchSwingScript : public Component {
    void Start() override;
    void ZoneEnter(Collider& other) override;
    void ZoneStay(Collider& other) override;
    void ZoneExit(Collider& other) override;

    float swingAssist = 2;
    DeliveryVariation variation = DeliveryVariation::None;
    Ref<BowlingController> bowler;
};

} // namespace dm
