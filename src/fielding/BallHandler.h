#pragma once

#include "fielding/FieldingRules.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"

namespace dm {

class Animator;
class Body;
class FieldRunner;
class HandReach;
class ReachTarget;

/// The body of an outfielder, the keeper or the bowler: what the three have in common in taking the ball,
/// throwing it and breaking the stumps with it. It is the child of a `FieldRunner`.
class BallHandler : public Component {
public:
    enum class FIELDERSTATE {
        STAND,
        FIELDSTAND,
        CELEB,
        CATCH,
        PICKUP,
        RUN,
        CHESTCATCH,
        AIM,
        THROW,
        RBARRIER,
        MIDCOLLECT,
        DODGE,
        CELEBB,
        CLAP,
        AGGSTANCE,
        STUMPL,
        STUMPR,
        JUMP,
        SIDEDIVE,
        SIDEDIVELEFT,
        FRONTDIVE,
    };
    enum class FIELDERSTATELEGS { STAND = 0, AIM = 7, STEP = 12 };

    Ref<ReachTarget> interactionObject;      ///< follows the ball
    Ref<ReachTarget> interactionStumpObject; ///< at his stumps, for keeper and bowler
    Ref<SceneObject> inHandCollider;         ///< what the reach for the stumps carries into them
    Ref<SceneObject> flickedBall;            ///< rides on that when the stumps are beyond his arms
    ObjectTemplate hitBall;                  ///< the ball that he throws

    Vec3 target{0};              ///< where his throw goes
    bool releasedBall = false;   ///< he has stopped turning, to throw or to keep the ball
    bool otherAnimation = false; ///< a take is playing, which the end of the chase must not cut short
    bool stumpL = true;          ///< which of the two poses he breaks the stumps in

    virtual void SetFielderState(FIELDERSTATE state) = 0;
    virtual void SetFielderLegsState(FIELDERSTATELEGS state) = 0;
    /// How much of the stepping legs shows over his clip, from 0 to 1.
    void SetLegsWeight(float weight);
    float LegsWeight() const;

    /// The zone round his body in which he takes the ball.
    virtual Collider& Capsule() const = 0;
    /// From the moment he goes to take the ball until he has thrown it.
    bool HoldsBall() const { return holdsBall; }
    /// Takes the ball in the way that suits its height, without asking whether he may.
    virtual void Collect(Body& ball) = 0;
    /// Throws at `target` if the batsmen run, or gives the throw up if they do not.
    virtual void StartThrowBall();
    void StumpsColliderSize();

protected:
    static constexpr float kAtOnce = 0;
    static constexpr float kHoldTime = 0.5F; ///< seconds from a pick-up to the turn
    static constexpr float kLongHoldTime = 0.7F;

    /// What tells one kind of thrower from another.
    struct Thrower {
        ThrowingArm arm;
        bool aimsFromHand = false; ///< measures the throw from the release point, not from where he stands
        float followThrough = 0;   ///< seconds until he stands easy, after a throw or a ball that was not his
        Event* throwStarted = nullptr; ///< raised whenever he sets about a throw
    };

    explicit BallHandler(const Thrower& thrower) : thrower(thrower) {}

    virtual SceneObject& HeldBall() const = 0;
    /// Plays the throw, and calls `MarkThrown` and `LetGo` at the right moments.
    virtual Routine ThrowNow(Vec3 velocity) = 0;
    /// He was left holding the ball, because the running was over or a throw had been made.
    virtual Routine KeepBall() = 0;

    // A fielder left holding a dead ball stands easy after a while, and the play ends a moment later.
    static constexpr double kStandEasyAfterSeconds = 1;
    static constexpr double kPlayEndsAfterSeconds = 0.3;

    FieldRunner& Root() const { return *root; }
    void Wake() override;
    void ResetHandling();
    void RelaxHands();
    void StandEasy();

    static BallHistory History();
    /// As keeper and bowler judge it: a ball that has hit the pads is no catch, whatever else it touched.
    static BallHistory HistoryPadsFirst();
    /// Somebody has gone to take the ball, and it is not in his hand yet.
    static bool IsBeingGathered();
    bool IsFree() const;
    /// Claims the ball for himself.
    void TakeCharge(Body& ball);
    /// Lets go of his claim, with the ball still in the air.
    void Drop();
    void ReachForBall();
    /// Swaps the ball in the field for the one in his hand.
    void SecureBall(bool caught);
    /// Ends with the ball held and the fielder on his feet.
    Routine PickUp(float killTime, float holdTime);
    Routine Catch(float killTime);
    /// Takes a return throw and breaks the stumps with it.
    Routine Stump(Ref<SceneObject> ball);

    static void MarkThrown();
    void LetGo(Vec3 velocity);
    /// Declares the ball dead if the batsmen have stopped and nobody threw; says whether it did.
    bool EndIfRunDecided();

    /// Ends the play.
    Routine RelaxedStance();
    Routine FieldStanceStillInPlay();

    /// The ball has gone by him.
    void ZoneExit(Collider& other) override;

    Ref<Animator> AnimComp;
    bool madeCatch = false;
    float randFloat = 0; ///< decides all his dives of one delivery

private:
    Routine ThrowBall();
    Vec3 ReleasePoint() const;
    Vec3 AimThrow() const;
    void GiveUpThrow();
    void ReachForStumps();
    Routine ShowFlick();

    const Thrower thrower;
    Ref<FieldRunner> root;
    Ref<HandReach> interactionSystem;
    Ref<SceneObject> collectedBall;
    bool holdsBall = false;
};

} // namespace dm
