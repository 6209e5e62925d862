#pragma once

#include "batting/ShotStarter.h"
#include "platform/Platform.h"

namespace dm {

class Animator;
class PadsControlScript;

/// The player's bat. A shot puts it, by its parent object, where the ball is at that moment, calls for the
/// matching footwork, and brings it back to the stance.
class ShotAnimationsAll : public Component {
public:
    enum class BATSTATE {
        START = 0,
        LIFT = 1,
        UP = 2,
        RHRIGHT = 3,
        RHLEFT = 4,
        RFRONTLEFT = 5,
        RBACKLEFT = 6,
        RFRONTRIGHT = 7,
        RBACKRIGHT = 8,
        BLOCK = 9,
        RRSWEEP = 10,
        LHLEFT = 11,
        LHRIGHT = 12,
        LBACKLEFT = 13,
        LBACKRIGHT = 14,
        LRSWEEP = 15,
        RBACKRIGHTRIGHT = 16,
        LBACKLEFTLEFT = 17,
        RHUPLEFTLEFT = 18,
        RHBACKLEFTLEFT = 19,
        LHBACKRIGHTRIGHT = 20,
        LHUPRIGHTRIGHT = 21,
        RHLEAVE = 22,
        LHLEAVE = 23,
        RHUPRIGHTRIGHT = 24,
        LHUPLEFTLEFT = 25,
        RHBACKUP = 26,
        LHBACKUP = 27,
        RHTOPFRONTLEFT = 28,
        LHTOPFRONTRIGHT = 29,
    };

    /// The middle of the blade, from the point at which the bat is placed.
    static constexpr Vec3 kBatMiddle{0, -0.27F, 0};

    Ref<Animator> AnimComp; ///< The drawn batsman's.

    Vec3 batPosition{0.15F, 0.635F, -9.018F}; ///< The delivered ball's position, which it writes every frame.
    Vec3 blockPosition{0};                    ///< The point that the player tapped.

    BATSTATE BatState() const { return State; }
    void SetBatState(BATSTATE state);

    void Play(ShotStarter starter);
    /// Takes the backlift, as the bowler starts a delivery.
    void StartLift();
    /// A right-hander, or a left-hander, takes guard.
    void StartHandChange();
    void StartLHandChange();

    /// In his stance, playing no shot.
    bool IsWaiting() const { return State == BATSTATE::START || State == BATSTATE::LIFT; }
    /// Where the last shot went to meet the ball.
    Vec3 ShotTarget() const { return shotTarget; }
    /// While the batsmen run, another figure stands in for the striker.
    bool IsHidden() const { return hidden; }

private:
    void Start() override;
    void Enable() override;

    void PlayAtTheBall(ShotStarter starter);
    void PlaceBat(Vec3 position);
    Routine HandChange(bool leftHanded);
    Routine Reset();
    Routine FastReset();
    void Hide() { hidden = true; }
    void UnHide() { hidden = false; }

    Ref<PadsControlScript> PadsScript;
    BATSTATE State = BATSTATE::START;
    Vec3 batOrigin = batPosition;
    Vec3 shotTarget = batPosition;
    bool hidden = false;
};

} // namespace dm
