#pragma once

#include "platform/Platform.h"

namespace dm {

class Animator;
class Collider;

/// The player's footwork. Each shot moves the pads, by their parent object, toward the ball's line and brings
/// them back to the stance.
class PadsControlScript : public Component {
public:
    enum class PADSSTATE {
        START = 0,
        UP = 1,
        RFRONTRIGHT = 2,
        RFRONTLEFT = 3,
        RHLEFT = 4,
        RBACKLEFT = 5,
        RHRIGHT = 6,
        RBACKRIGHT = 7,
        RUPLEFTLEFT = 8,
        RPULL = 9,
        RHOOK = 10,
        STARTLEFT = 12,
        LHUPRIGHT = 13,
        LHUPLEFT = 14,
        LHUP = 15,
        LBACKLEFT = 16,
        LBACKRIGHT = 17,
        LPULL = 18,
        LHOOK = 19,
        LLEFT = 20,
        LRIGHT = 21,
        LRIGHTRIGHT = 22,
    };

    /// The steps that shots call for: first the right-hander's, then from `StartLHUP` the left-hander's.
    enum class Starter {
        StartUP,
        StartRHFrontRight,
        StartRHFrontLeft,
        StartRHRight,
        StartRHLeft,
        StartRHBackRight,
        StartRHBackLeft,
        StartRHUpLeftLeft,
        StartRHBackLeftLeft,
        StartRHBlock,
        StartLHUP,
        StartLHFrontRight,
        StartLHFrontLeft,
        StartLHRight,
        StartLHLeft,
        StartLHBackRight,
        StartLHBackLeft,
        StartLHUpRightRight,
        StartLHBackRightRight,
        StartLHBlock,
    };

    Ref<Animator> AnimComp;    ///< The drawn batsman's.
    Ref<Collider> padCollider; ///< Stands on the leg side of the parent, so it changes sides with the hand.

    PADSSTATE PadState() const { return State; }
    void SetPadState(PADSSTATE state);

    /// Steps toward a ball at `padPosition`.
    void Play(Starter starter, Vec3 padPosition);

private:
    void Start() override;
    void Enable() override;

    void ChangeRight();
    void ChangeLeft();
    Routine Reset(bool leftHanded, double seconds);
    void PlacePads(Vec3 position);

    PADSSTATE State = PADSSTATE::START;
    Vec3 padOrigin{0.15F, 0, -9.58F};
};

} // namespace dm
