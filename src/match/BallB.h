#pragma once

#include "match/DeliveredBall.h"

namespace dm {

class BatsminAI;
class SwingTargetScript;

/// The player's delivery to the computer batsman, who watches it and aims his swing at it.
class BallB : public DeliveredBall {
public:
    BallB();

private:
    void Enable() override;
    void Start() override;
    void FrameUpdate() override;
    void PhysicsStep() override;
    void ContactStart(const Contact& contact) override;
    void FreezeSwingTarget(bool freeze);

    Ref<BatsminAI> batsman;
    Ref<SwingTargetScript> swingTarget;
};

} // namespace dm
