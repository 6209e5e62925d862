#pragma once

#include "bowling/AiStrokes.h"
#include "platform/Platform.h"

namespace dm {

class AiBatShots;
class AimSolver;
class Animator;
class Collider;
class SwingTargetScript;
class TouchBowlingScript;

namespace ui {
class Text;
}

/// The computer batsman's body: his stance, his strokes and his reactions. `BatsminAI` makes the decisions.
/// Its object's parent, his base, is what moves.
class AiBatsminAnimationScript : public Component {
public:
    enum class SBATSMINSTATE {
        READY = 0,
        OBSERVE = 1,
        DRIVE = 2,
        RUN = 3,
        STAND = 4,
        REACH = 5,
        LEAVE = 6,
        CUT = 7,
        PULL = 8,
        GLANCE = 9,
        SWING = 10,
        LEGGLANCE = 11,
        BACKSHOTOFF = 12,
        BLOCK = 13,
        SCOOP = 14,
        BATDOWNRUN = 15,
        SHOULDERGUIDE = 16,
        BETWEENSHOTS = 17,
        SWINGOUT = 19,
        OUTBUMBED = 20,
        STRIKEDUCK = 21,
        HIGHBLOCK = 22,
        MIDGUIDE = 23,
        STEPBACK = 24,
        STEPBACKCROUCH = 25,
        BLOCKLEG = 29,
        BETWEENSHOTSB = 30,
        FALLOVER = 31,
    };

    /// The upper body, where it acts apart from the legs.
    enum class SBATSMINSTATET {
        READY = 0,
        OBSERVE = 1,
        DRIVE = 2,
        CUT = 7,
        PULL = 8,
        BETWEENSHOTS = 17,
        SWINGOUT = 19,
        HEADDROP = 24,
        FACEPALM = 25,
        BETWEENSHOTSB = 27,
        FALLOVER = 28,
    };

    Ref<Animator> AnimComp;
    Ref<AimSolver> aimIK;
    Ref<ui::Text> headsup;
    Ref<SceneObject> RHbat;
    Ref<SceneObject> LHbat;
    std::vector<Ref<Collider>> legSideColliders; ///< Pads and body, which change sides with his hand.
    float yRotAdd = 0;                           ///< Degrees that he turns for a high block.

    Vec3 predictedBallPos{0}; ///< Where the ball will be as he plays it.
    bool observe = false;     ///< He is new, and looks over the field before his first ball.
    bool six = false;         ///< His shot is going for six.

    SBATSMINSTATE AiBatState() const { return State; }
    void SetAiBatState(SBATSMINSTATE state);
    SBATSMINSTATET TopBatState() const { return StateT; }
    void SetTopBatState(SBATSMINSTATET state);

    void Righty();
    void Lefty();
    /// Takes his stance and lets the player bowl, after a look over the field if he is new.
    void Ready();
    /// Starts to follow the ball with his body.
    void StartAimIK();
    void StopAimIK();
    /// Plays the stroke at `predictedBallPos`, and relaxes afterwards.
    void Play(AiStroke stroke);
    void Run();

    /// He has been bowled, or given out leg before.
    void StartBumbed();
    /// The ball has hit him.
    void StartFallover();

private:
    struct StrokePose;

    void Start() override;
    void Enable() override;
    void LateUpdate() override;

    void TakeStance(bool leftHanded);
    void SetStates(SBATSMINSTATE state, SBATSMINSTATET top);
    void SetAimWeight(float weight);
    void LowerBat();
    void SetRestBox();
    void OpenBox();
    void TakeGuard();

    Routine sceneStart();
    void Observe();
    Routine lookAround();
    void StopObserving();

    void StopAimIKPostShot();
    Routine AimIKOffPS();
    Routine AimIKOff(bool alternative);

    void StartBumbedScene();
    Routine BumbedScene(bool takesItHard);
    void StartOutLbw();
    Routine OutLbw();
    Routine FallOver();

    // AiBatsminAnimationScriptStrokes.cpp
    const StrokePose& PoseFor(AiStroke stroke, float height, float reach) const;
    void PlayShot(AiStroke stroke);
    void PlayBlock(bool leftHanded);
    void PlayHighBlock();
    void PlayLowBlock(bool leftHanded, bool legBlock);
    void LetGo(SBATSMINSTATE state);

    Ref<AiBatShots> batShots;
    Ref<SwingTargetScript> swingTarget;
    Ref<TouchBowlingScript> touchBowling;

    SBATSMINSTATE State = SBATSMINSTATE::READY;
    SBATSMINSTATET StateT = SBATSMINSTATET::READY;
    float iKWeight = 0; ///< What the aim solver's weight is easing toward.
    float xPosAdd = 0;  ///< Metres that his last block shuffled him across; he takes guard there.
    Vec3 currentPos{0}; ///< Where he blocks from.
    bool observing = false;
};

} // namespace dm
