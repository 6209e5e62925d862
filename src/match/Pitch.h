#pragma once

#include "bowler/Delivery.h"
#include "platform/scene/Component.h"

namespace dm {

class BatsminAI;
class Body;
class BowlingController;

/// The thin zone on the pitch in which a delivery takes its swing or its turn, by how much the venue helps.
class Pitch : public Component {
public:
    /// The pace that the venue adds to a delivery, in m/s. Set by the start call.
    float pitchSpeed = 2;

    /// Takes the coming delivery's variation from the bowler.
    void DeliveryType();

private:
    void Start() override;
    void ZoneStay(Collider& other) override;
    void ZoneExit(Collider& other) override;
    void Swing(Body& ball) const;

    float swingAssist = 2;
    float spinAssist = 0.5F;
    DeliveryVariation variation = DeliveryVariation::None;
    Ref<BowlingController> bowler;
    Ref<BatsminAI> computerBatsman;
};

} // namespace dm
