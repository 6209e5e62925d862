#pragma once

#include "fielding/FieldRunner.h"

#include <limits>

namespace dm {

class BallPrediction;
class RunBetweenWickets;

/// The root of a fielder whom the field plans place: an outfielder or the keeper. He goes back to his mark
/// for each delivery, and chases a ball that enters the large capsule round him.
class PlacedFielder : public FieldRunner {
public:
    Ref<Collider> fieldingCollider; ///< the detection capsule
    Vec3 resetPos{0};
    Vec3 normRotation{0};
    bool isKeeper = false;
    bool isSlip = false;
    bool isCrazy = false; ///< the close catcher

    bool IsCatchingPosition() const { return isKeeper || isSlip || isCrazy; }
    /// The `RotateDist` within which he runs at the ball itself rather than at where it is going; the
    /// settings' fielding skill while the player bats.
    float PredictDistance() const { return predictDistance; }

protected:
    /// What tells the keeper's chase from an outfielder's.
    struct Chaser {
        std::string_view tag;  ///< of his chase, of which he runs one at a time
        float restSpeed = 0;   ///< the speed at which he sets off
        float runningFrom = 0; ///< the speed from which he is shown running
        float predictDistanceWhenPlayerBowls = 0;
        /// Above this height he looks further ahead and never runs at the ball itself.
        float skiedHeight = std::numeric_limits<float>::infinity();
    };

    static constexpr float kWatchSettleDegrees = 6;

    explicit PlacedFielder(const Chaser& chaser) : chaser(chaser) {}

    void Enable() override;
    void Start() override;
    void ZoneEnter(Collider& other) override;
    void ZoneExit(Collider& other) override;

    virtual void ResetPosition();
    virtual void LookAtBall() = 0;
    /// A chance to act on each sight of the ball before he runs; true if he has dived, which ends the chase.
    virtual bool Pounce(const BallSighting& /*sighting*/, Vec3 /*predictedPos*/) { return false; }

    /// Starts the chase of `ball`; the policy says what becomes of one that is under way.
    void RunChase(Policy policy);
    void ReadyHands();
    bool IsSkied(const BallSighting& sighting) const { return sighting.height >= chaser.skiedHeight; }
    bool MayWatch() const;
    /// Turns until he has thrown at `target`, which is at the keeper's end or the bowler's.
    Routine TurnAndThrow(Vec3 target, bool wickysEnd, AimTolerance tolerance, float smoothTime);

    float maxSpeed = 0;
    float arenaRadius = 0; ///< he never runs further than this from the middle
    Vec3 lastFwd{0};       ///< the way he faced when the chase began

private:
    void ResetPositionLBW();
    void FieldChange();
    void SlipChange();
    void checkPos();

    Routine ChaceBall();
    /// Returns false when the chase has ended in a dive.
    bool ChaseStep();
    void Steer(const BallSighting& sighting, Vec3 predictedPos);
    void TellBatsmen(const BallSighting& sighting, Vec3 predictedPos) const;
    /// Has him pick up a ball that has lain at his feet for a second without coming to hand.
    void CollectIfStranded(const BallSighting& sighting);
    void EndChase();
    void PullUp();

    const Chaser chaser;
    Ref<BallPrediction> ballPredicTrack;
    Ref<RunBetweenWickets> runBetween; ///< only while the computer bats
    float strandedTime = 0;
    float predictDistance = 0; ///< the `RotateDist` within which he runs at the ball itself
};

} // namespace dm
