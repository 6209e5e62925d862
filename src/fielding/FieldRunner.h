#pragma once

#include "fielding/FieldingRules.h"
#include "platform/scene/Component.h"

namespace dm {

class BallHandler;
class Body;

/// The root that moves an outfielder, the keeper or the bowler over the ground: his footwork, and the steps
/// that their chases, dives, throws and stump covers are made of. His child carries the `BallHandler`.
class FieldRunner : public Component {
public:
    Ref<BallHandler> fieldingScript;
    Ref<SceneObject> ball; ///< the ball that he is after; he is free while this is empty
    bool chasing = false;  ///< he has gone after a ball in this delivery
    bool dodge = false;
    bool inCollectRange = false; ///< his hands are closing on the ball, or hold it
    bool sideDiving = false;     ///< in any dive, or getting up from one
    bool covering = false;       ///< on his way to the stumps, or waiting there for a throw
    bool inplace = false;        ///< the run to the stumps is over

    /// Turns him, ball in hand, towards the end that he picks, and throws.
    virtual void StartReturnRotate() = 0;
    /// Gives up covering the stumps.
    virtual void StopStumping() {}

protected:
    /// Degrees off his target within which he throws, and within which he stops stepping round.
    struct AimTolerance {
        float release = 0;
        float settle = 0;
    };

    /// A place beside the stumps, and how he gets there and turns. Rates are as `rotationSpeed`.
    struct StumpsPost {
        Vec3 StumpPos{0};
        Vec3 StumpRot{0}; ///< the point that he faces to take the throw
        float maxSpeed = 0;
        float arrivalRate = 0;
        float waitingRate = 0;
        float followRate = 0;
        float takeRate = 0;
        float takeRange = 0;      ///< squared distance over 10 at which he turns from the ball to the stumps
        bool staysTurned = false; ///< does not follow a ball that has once come that near
    };

    static constexpr float kAtOnce = 0;
    static constexpr float kSmoothTime = 0.3F; ///< seconds over which stepping legs fade in

    Vec3 Position() const;
    void ResetFieldwork();

    /// Turns by `rate` times the frame time of what is left, and returns the degrees still between the two
    /// yaws, not wrapped round.
    float TurnToward(Vec3 point, float rate);
    void RunToward(Vec3 point, float topSpeed);
    /// His speed since the last tick in which it was measured. It stands still with the clock.
    float MeasureSpeed();

    /// As `RunToward`, after the ball. It takes precedence over a run to the stumps.
    void RunAfterBall(Vec3 point, float topSpeed);

    /// Needs a `ball`.
    BallSighting SightBall();
    Vec3 TrackerPosition();
    /// Somebody else has the ball, or he has finished taking it.
    bool ChaseIsOver() const;
    bool FacesAlongShot(float withinDegrees) const;
    float MetresToHisRight(Vec3 point) const;

    /// Throws himself at a ball passing so far to his right (or left), and ends when he has landed.
    Routine DiveSideways(float sideways, float longest, float forward, float diveSpeed);
    Routine Lunge(Vec3 Targetdive, float diveSpeed);

    /// One frame of turning on the spot after the ball.
    void WatchStep(float settleDegrees, float smoothTime);
    /// One frame of turning to throw at the body's `target`; returns the degrees left.
    float AimStep(AimTolerance tolerance, float smoothTime);
    void TakeAim(Vec3 target);
    void Throw();

    /// Runs to the post and waits there, until the throw is at hand or a wicket falls.
    Routine CoverStumps(StumpsPost post);

    float speed = 0;
    float acc = 5;           ///< metres a second squared
    float rotationSpeed = 6; ///< the share of a turn that he would make in a second
    float fielderVelocity = 0;
    bool hasSideDived = false;
    bool facing = false; ///< a throw has reached him at the stumps

private:
    void StepRound(float smoothTime);
    bool IsRunningAfterBall() const;
    void StepToPost(const StumpsPost& post);
    void FaceThrow(const StumpsPost& post);

    Ref<Body> rbody;
    Ref<SceneObject> ballTarget;
    Vec3 previous{0};
    std::int64_t measuredTick = -1;
    std::int64_t chasedTick = -1; ///< the last in which he ran after the ball
    float yVelocity = 0;
    bool recievedThrow = false;
};

} // namespace dm
