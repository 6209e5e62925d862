#pragma once

#include "fielding/PlacedFielder.h"

namespace dm {

/// The root of an outfielder. To what every placed fielder does he adds the dives, being sent after the ball
/// by others, and his own choice of the end to throw to.
class FielderMovement : public PlacedFielder {
public:
    FielderMovement();

    /// Makes that his ball and has him chase it.
    void SendAfter(SceneObject& newBall);
    /// Chases `ball`, unless he is chasing already, and has the others turn to watch.
    void StartChaceBall();
    void StartReturnRotate() override;

private:
    void Start() override;
    void ResetPosition() override;
    void LookAtBall() override;
    bool Pounce(const BallSighting& sighting, Vec3 predictedPos) override;

    bool StartSideDive(const BallSighting& sighting, Vec3 predictedPos);
    bool StartFrontDive(const BallSighting& sighting);
    Routine SideDive(float sideways);
    Routine FrontDive(float diveDistance);
    Routine GetUp();
    Routine BallWatch();
    Routine ReturnRotate();
};

} // namespace dm
