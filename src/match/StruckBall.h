#pragma once

#include "match/MatchBall.h"

namespace dm {

class DestroyThrow;

/// The ball off a timed shot. Every return throw is one too.
class StruckBall : public MatchBall {
protected:
    StruckBall(Traits traits, float maxVelocity) : MatchBall(traits), maxVelocity(maxVelocity) {}

    void Start() override;
    virtual bool CanScoreBoundary() const { return true; }

private:
    void Wake() override;
    void PhysicsStep() override;
    void ContactStart(const Contact& contact) override;
    void ContactDuring(const Contact& contact) override;
    /// A throw that has passed the stumps ends with its next touch of the ground.
    void EndFinishedThrow(const char* logLine);

    const float maxVelocity;
    Ref<DestroyThrow> destroyThrow;
};

} // namespace dm
