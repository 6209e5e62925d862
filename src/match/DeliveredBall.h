#pragma once

#include "match/MatchBall.h"

namespace dm {

class FollowCamera;

/// The ball from the bowler's hand until a timed shot replaces it. Edges and blocks stay this ball.
class DeliveredBall : public MatchBall {
protected:
    /// Speed caps in m/s.
    struct Caps {
        float atRelease = 0;
        float afterBounce = 0;
        float afterBatOrPads = 0;
    };

    DeliveredBall(Traits traits, Caps caps) : MatchBall(traits), caps(caps), maxVelocity(caps.atRelease) {}

    void Wake() override;
    void Start() override;
    void FrameUpdate() override;
    void PhysicsStep() override;
    void ContactStart(const Contact& contact) override;
    void ContactDuring(const Contact& contact) override;

    bool TouchedBatOrPads() const;
    void SlowAfterBounce() { maxVelocity = caps.afterBounce; }

private:
    const Caps caps;
    float maxVelocity;
    Ref<FollowCamera> camera;
};

} // namespace dm
