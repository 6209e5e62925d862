#pragma once

#include "fielding/BallHandler.h"
#include "platform/audio/SoundSource.h"

namespace dm {

class BowlerRunUpScript;

/// The bowler's body: his animation states, the ball in his hand, his appeals and celebrations. It sits on a
/// child of his root, tagged "BowlerAnimTag".
class BowlerAnim : public BallHandler {
public:
    enum class BOWLERSTATE {
        STAND = 0,
        FAST = 1,
        SPIN = 2,
        FIELD = 3,
        CATCH = 4,
        CELEBRATE = 5,
        SOCLOSE = 6,
        THRUSTCELEB = 7,
        FISTCELEB = 8,
        DODGE = 9,
        PICKUP = 10,
        RUN = 11,
        AIM = 12,
        CHESTCATCH = 14,
        RBARRIER = 15,
        MIDCOLLECT = 16,
        THROW = 17,
        APPEAL = 18,
        LFAST = 19,
        LSPIN = 20,
        AGGSTANCE = 22,
        STUMPL = 23,
        STUMPR = 24,
        SIDEDIVE = 26,
        SIDEDIVELEFT = 27,
    };
    enum class BOWLERLEGSSTATE { STAND = 0, AIM = 12, STEP = 21 };

    static inline Event EnableThrowEnders;

    BowlerAnim();

    /// The zone round his body in which he takes or dodges the ball.
    Ref<Collider> bowlerCloseCollider;
    Ref<SceneObject> bowlerBallinHand;
    Ref<SceneObject> bowlerBallinLHand;
    SoundClip appealSound{"appealSound"};

    /// He holds the ball that he is about to bowl; `BallInHand` shows it.
    bool bowlerHasBall = true;
    /// He is celebrating an LBW, which no return throw may interrupt.
    bool cheering = false;
    /// He has fielded the ball in this delivery.
    bool iHaveTheBallToThrow = false;

    BOWLERSTATE BowlerState() const { return state; }
    void SetBowlerState(BOWLERSTATE value);
    BOWLERLEGSSTATE BowlerLegsState() const { return legsState; }
    void SetBowlerLegsState(BOWLERLEGSSTATE value);

    void StartStand() { SetBowlerState(BOWLERSTATE::STAND); }
    void StartFast() { SetBowlerState(BOWLERSTATE::FAST); }
    void StartLFast() { SetBowlerState(BOWLERSTATE::LFAST); }
    void StartSpin() { SetBowlerState(BOWLERSTATE::SPIN); }
    void StartLSpin() { SetBowlerState(BOWLERSTATE::LSPIN); }
    void StartCeleb() { SetBowlerState(BOWLERSTATE::CELEBRATE); }
    void StartFistCeleb() { SetBowlerState(BOWLERSTATE::FISTCELEB); }
    void StartThrustCeleb() { SetBowlerState(BOWLERSTATE::THRUSTCELEB); }
    void StartSoClose() { SetBowlerState(BOWLERSTATE::SOCLOSE); }

    /// Shows the ball in his bowling hand, or in neither, by `bowlerHasBall`.
    void BallInHand();
    /// The animation event of the bowling clips.
    void ReleaseDelivery();
    /// Lets him field: switches on his close zone and his root's wide one.
    void CollidersOn();

    void SetFielderState(FIELDERSTATE value) override;
    void SetFielderLegsState(FIELDERSTATELEGS value) override;
    Collider& Capsule() const override { return *bowlerCloseCollider; }
    void Collect(Body& ball) override;
    void StartThrowBall() override;

private:
    void Wake() override;
    void Start() override;
    void Enable() override;

    void Reset();
    void Cheer() { StartCeleb(); }
    /// His appeal is turned down.
    void Bumbed() { StartStand(); }
    void StartAppeal();
    Routine Appeal();
    void Celebrations();

    // Fielding off his own bowling.
    void ZoneEnter(Collider& other) override;
    SceneObject& HeldBall() const override { return *bowlerBallinHand; }
    Routine ThrowNow(Vec3 velocity) override;
    Routine KeepBall() override;
    void ResetFielding();
    void MeetInDive(Body& ball);
    Routine CollectedDive(float ballSpeed);
    Routine PickUpAndReturn(float killTime, float holdTime);
    Routine PickUpOffPads(Vec3 place);
    void ReturnOrRelax(bool throwIt);
    Routine CaughtAndBowled(float killTime);
    Routine MissedNowRun();
    Routine AttemptRunOut(Ref<SceneObject> ball);

    Ref<SoundSource> source;
    Ref<BowlerRunUpScript> parentMovement;
    BOWLERSTATE state = BOWLERSTATE::STAND;
    BOWLERLEGSSTATE legsState = BOWLERLEGSSTATE::STAND;
};

} // namespace dm
