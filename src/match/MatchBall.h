#pragma once

#include "match/BallRecord.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace dm {

class BallTrackerScript;
class Body;
class EventManager;
class ShadowPos;

/// What every ball does, bowled, struck or thrown: it feeds its followers, measures where it is, calls
/// fielders and ends the play. It removes itself when its play ends, and at the next delivery.
class MatchBall : public Component {
public:
    /// Ends the play with a four or a six and removes `ball`.
    static void ScoreBoundary(SceneObject& ball, Boundary boundary);
    /// Ends the play, has the delivery scored and removes `ball`.
    static void EndPlay(SceneObject& ball);

    void DestroyBall();

protected:
    /// What tells the kinds of ball apart. Speeds are in m/s, distances in metres from the striker.
    struct Traits {
        float stopThreshold = 0;
        /// Within this a ball that lies still ends the play.
        float restRadius = 0;
        /// The same, for the test that is made while it touches the ground.
        float contactRestRadius = 0;
        /// Once the fielders are in charge, it calls them below this speed.
        float alertSpeed = 0;
        /// The same while they are not; negative for never.
        float looseAlertSpeed = -1;
        /// How many of the nearest fielders are asked when the batsmen run.
        std::size_t castCheckFielders = 0;
    };

    explicit MatchBall(Traits traits) : traits(traits) {}

    void Wake() override;
    void Enable() override;
    void Start() override;
    void Disable() override;
    void FrameUpdate() override;
    void LateUpdate() override;

    bool IsAtBoundary() const { return ballToBoundry >= fieldSize; }
    bool HasStoppedInContact() const;
    bool WantsFielders() const;
    void CapSpeed(float maxVelocity);
    /// These two only remove the ball when a wicket has fallen, since the wicket then ends the delivery.
    void EndStopped();
    void EndAtBoundary(Boundary boundary);
    void AlertFielders();

    const Traits traits;
    Ref<EventManager> referee;
    Ref<Body> rbody;
    float ballVelocity = 0; ///< Its speed at the last frame update.
    float ballDistace = 0;  ///< From the striker, at the last late update.

private:
    void StartCastCheck();
    Routine CastCheck();
    /// It lies still and nobody is coming: ends the play, or sends the nearest outfielder.
    void LieUnattended();
    void LeaveToTheWicket();

    Ref<ShadowPos> shadowPos;
    Ref<BallTrackerScript> ballTracker;
    float fieldSize = 1;
    float ballToBoundry = 0; ///< The squared distance from the middle over 100, like `fieldSize`.
    float velDiff = 0;       ///< The speed less the last value of this, unsigned.
};

} // namespace dm
