#pragma once

#include "fielding/BallHandler.h"

namespace dm {

class PlacedFielder;

/// The body of an outfielder or the keeper: their stances, takes and celebration.
class FielderBody : public BallHandler {
public:
    Ref<Collider> fielderCollider;
    Ref<SceneObject> fielderBallinHand;

    void SetFielderState(FIELDERSTATE newState) override;
    void SetFielderLegsState(FIELDERSTATELEGS newState) override;
    Collider& Capsule() const override { return *fielderCollider; }

protected:
    /// `reach` is how far ahead of him the middle of his capsule is; `ballThrown` is raised at each release.
    FielderBody(const Thrower& thrower, float reach, Event& ballThrown)
        : BallHandler(thrower), reach(reach), ballThrown(ballThrown) {}

    void Enable() override;
    void Start() override;
    SceneObject& HeldBall() const override { return *fielderBallinHand; }

    static FIELDERSTATE TakeState(Take take, BallHistory history);
    /// Takes a ball that he is in charge of, through to the wicket or the turn to throw.
    Routine Gather(Take take, BallHistory history, float ballSpeed);
    Routine PickUpAndReturn(float killTime, float holdTime);
    void ThrowToEnd(Vec3 velocity);
    Routine Cheer(FIELDERSTATE celebration, float seconds);

    Ref<PlacedFielder> parentMovement;

private:
    void ResetFielder();
    void TakeReadyStance();
    Routine SetFieldStance();
    Routine FieldStanceNoRun();
    void StartCeleb();
    Routine Celebrate();

    const float reach;
    Event& ballThrown;
};

} // namespace dm
