#pragma once

#include "platform/scene/Component.h"

namespace dm {

class Body;
class RunBetweenWickets;
class UIScript;

/// The zone over both ends in which a return throw finishes, and the wait after it that makes the ball dead.
class DestroyThrow : public Component {
public:
    /// A return throw has gone through the zone with nobody taking it.
    static inline Event BallExit;

    Ref<UIScript> uiScript;

    /// Makes the ball dead half a second after the camera has turned or the batsmen have stopped.
    void StartCamCheck();
    /// Ends the play for a throw that will never get here.
    void EndThrow();
    /// Keeps an eye on a ball just thrown, in case it stops short.
    void Follow(Body& ball);

private:
    void Enable() override;
    void Start() override;
    void ZoneEnter(Collider& other) override;
    void ZoneExit(Collider& other) override;

    void TurnOn();
    void TurnOff();
    Routine AwaitArrival(Ref<Body> ball);
    Routine ThrowCheck();
    Routine CamCheck();

    Ref<Collider> colliderDT;
    Ref<RunBetweenWickets> runBetweenDT;
    Ref<SceneObject> thrownBall; ///< the throw that has arrived
};

} // namespace dm
