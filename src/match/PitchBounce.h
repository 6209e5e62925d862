#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// The pitch's surface: lively for a delivery's first bounce, dead afterwards, and out of a return throw's
/// way.
class PitchBounce : public Component {
public:
    float bounceAmount = 0.9F;

    /// Gives the next bounce the bounciness `bounceAmount`.
    void BounceAmount();
    void ResetPitch();

private:
    void Enable() override;
    void FrameUpdate() override;
    void ContactStart(const Contact& contact) override;
    void ContactEnd(const Contact& contact) override;

    Ref<Collider> pitchMat;
    int bounces = 0;
};

} // namespace dm
