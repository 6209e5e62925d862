#pragma once

#include "bowling/AiPlacement.h"
#include "bowling/AiShotOutcome.h"
#include "platform/Platform.h"
#include "platform/audio/SoundSource.h"

namespace dm {

class AiBatsminAnimationScript;
class Batsmin;
class Body;
class Collider;
class LenghtColorScript;
class NeutralScript;
class PlayerBowling;
class RunBetweenWickets;
class TouchBowlingScript;

namespace ui {
class Image;
}

/// The mind of the computer batsman. As the player bowls he picks a direction and rolls how the shot will
/// come off; he then watches the ball, chooses a stroke to suit its line, and hits it or misses.
class BatsminAI : public Component {
public:
    Ref<Collider> AICollider; ///< The zone before him, on this object, in which he picks up the ball.
    Ref<Collider> rPadCollider;
    Ref<Collider> lPadCollider;
    Ref<Collider> body;
    Ref<Collider> rHandle;
    Ref<Collider> rBlade;
    Ref<Collider> lHandle;
    Ref<Collider> lBlade;
    Ref<SceneObject> powerRing; ///< With `powerElectric`, warns the player that he is slogging.
    Ref<ui::Image> powerElectric;
    ObjectTemplate hitBall;
    SoundClip hitNorm{"hitNorm"};
    SoundClip hitHard{"hitHard"};
    SoundClip hitMax{"hitMax"};
    float bowledAngle = 0; ///< Degrees added to every direction that he picks.

    // From the line-up.
    bool islefty = false;
    float batPower = 0; ///< Metres a second that his bat adds to a shot.
    int teamLvlMoreBoundrys = 0;
    int teamLvlLessBoundrys = 0;

    // From the swipe.
    Vec3 ballPitchPos{0};
    float zPitchAdd = 0; ///< The delivery's speed over 100: the metres by which it makes him play earlier.
    float curve = 0;

    // From the bowling controller.
    int fieldSetting = 0;
    float baseShotZPos = -8.6F; ///< Where bat meets ball, for this kind of bowler.
    OutcomeWeights weights{};
    int deliveryControl = 0; ///< Makes the ball harder to read...
    int noControl = 0;       ///< ...and easier.
    int bowlerNonPredictability = 0;

    // From the ball and the pitch.
    Vec3 ballPos{0};
    Vec3 predictPos{0};            ///< Where he expects the ball...
    float timingVelocity = 0.023F; ///< ...this many seconds from now.

    /// Looks for the gaps in the plan `fieldSetting`.
    void AiFieldInfluenceA();
    /// Decides what to do with a delivery that has been graded and is about to be released.
    void AiPickingIt();

private:
    struct Hit;

    void Start() override;
    void Enable() override;
    void FrameUpdate() override;
    void ZoneEnter(Collider& other) override;

    void StartBatsmenReady();
    void BatsmenReady();
    bool ShouldSlog() const;
    void SetSlogging(bool slogging);
    void RollStance();
    void CompareLevels();
    void SetSolid(bool solid);
    /// A block presents a deeper blade than any other stroke.
    void SizeBlade(bool blocking);
    void ShotPlacement();

    // BatsminAIShots.cpp
    void StartBallWatch(const OutcomeBands& bands);
    Routine BallWatch(OutcomeBands bands);
    void PredictBall();
    void ShotDecisions();
    void Defend(float line);
    void Attack(float line);
    Routine AiTiming(float playShotZPos);
    const Hit& HitFor(AiShotOutcome shot) const;
    void MakeShot(const Hit& hit);
    void InstanceBall(float shotAngle, Vec3 velocity, Color hitColor);

    Ref<AiBatsminAnimationScript> sBatsminAnimations;
    Ref<Batsmin> lineUp;
    Ref<NeutralScript> shotMadeScript;
    Ref<TouchBowlingScript> touchBowling;
    Ref<PlayerBowling> playerBowling;
    Ref<LenghtColorScript> lengthIndicatorScript;
    Ref<RunBetweenWickets> runBetweenAI;
    Ref<SoundSource> source;
    Ref<Body> ballRbody;

    bool wait = true; ///< He is not ready yet, for another `waitTime` seconds.
    float waitTime = 1;

    // How he faces this delivery.
    int currentAgg = 0;
    int slogLevel = 0;
    int slogMissLevel = 0;
    float powerUP = 0;       ///< Metres a second upward that slogging adds.
    float xStanceEffect = 0; ///< Metres that he stands across from his usual guard.
    float levelDiff = 0;     ///< Metres a second that a stronger side hits harder.
    int levelDiffInt = 0;
    ZoneWeights zones;
    float glanceHeight = 0;

    // His shot.
    AiShotOutcome outcome = AiShotOutcome::Miss;
    float angle = 0;
    float powerReduce = 0;
    bool backShot = false;
    bool spin = false;      ///< The ball is a spinner's.
    float reduceHeight = 0; ///< Once he has glanced under the catchers, he keeps his shots that much lower.
};

} // namespace dm
