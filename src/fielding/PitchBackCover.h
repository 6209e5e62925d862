#pragma once

#include "fielding/FieldZone.h"

namespace dm {

class BatsminCall;
class FollowCamera;
class NonStrikeAnimScript;

/// Just behind the striker, who cannot see a ball that goes there: it offers a run and has his partner call.
class PitchBackCover : public FieldZone {
public:
    /// The event of the non-striker's yes: it turns the camera round after the ball.
    void LookBackCam();

private:
    void Enable() override;
    void Start() override;
    void ZoneEnter(Collider& other) override;
    void Reset();
    Routine NonStrikeRunCall();
    void CallRun(bool yes);

    Ref<NonStrikeAnimScript> nonStrikeBatsmin;
    Ref<BatsminCall> batsminCall;
    Ref<FollowCamera> TouchInputScriptPBC; ///< only while the player bats
    Ref<SceneObject> ball;
    float ballSpeed = 0;       ///< as it entered
    bool noStrikeCall = false; ///< a call is under way, and the camera has not turned yet
};

} // namespace dm
