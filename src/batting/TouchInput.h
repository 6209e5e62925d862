#pragma once

#include "batting/FollowCamera.h"
#include "batting/ShotSectors.h"
#include "batting/TimingWindows.h"
#include "platform/audio/SoundSource.h"

namespace dm {

class NeutralScript;
class ShotAnimationsAll;
struct Touch;

namespace ui {
class Image;
class Slider;
} // namespace ui

/// The player's batting, on the main camera. A swipe picks a shot by its direction and is graded by where the
/// ball is at that moment; a shot that comes off replaces the delivery with a hit ball. A tap blocks.
class TouchInput : public FollowCamera {
public:
    /// The timing gauge runs along the pitch from the bowler's stumps, here, to the striker's at minus this.
    static constexpr float kPitchEndZ = 10;

    TouchInput();

    ObjectTemplate hitBall;
    Ref<ui::Slider> timingSlider; ///< Shows the ball coming, in practice matches.
    Ref<SceneObject> timingSliderGO;
    Ref<SceneObject> powerButton;
    Ref<ui::Image> powerElectric;
    SoundClip hitNorm{"hitNorm"};
    SoundClip hitHard{"hitHard"};
    SoundClip hitMax{"hitMax"};

    bool shotMade = false;   ///< This delivery has been hit. The bowler clears it as he starts his run.
    float spinDeduction = 0; ///< Metres by which the bowler's spin narrows the best timing windows.
    float batSkillLevel = 0; ///< Metres by which the striker's skill widens them all.
    float batPower = 0;      ///< Metres a second that his bat adds to a shot.

    void NormalBatting();
    /// Takes the power windows that the striker's aggression allows, or ends power mode if it has run out.
    void PowerBatting();

    bool PowerActive() const { return powerActive; }
    bool IsLefty() const { return islefty; }
    const TimingWindows& Windows() const { return windows; }

private:
    /// How a ball leaves the bat.
    struct Hit {
        float shotAngle; ///< Degrees: 0 past the bowler, 90 toward +x.
        float shotPower; ///< Metres a second along the ground.
        float randomUp;  ///< Metres a second upward.
        bool air;
    };

    void Start() override;
    void Enable() override;
    void FrameUpdate() override;
    void LateUpdate() override;

    void IsRightHanded();
    void IsLeftHanded();
    void TakeGuard(const Stance& stance);
    void PrepareTimingSlider();

    void ReadTouch(const Touch& touch);
    void ReadSwipe(Vec2 lp);
    void Block(Vec2 tapP);
    void PlayShot(const ShotChoice& shot, float angle);

    // TouchInputShots.cpp
    /// Grades a swipe at this moment and tells the referee; empty for a miss.
    std::optional<TimingGrade> GradeSwipe();
    void FrontFootTiming(float angle);
    void RSweep();
    void InstanceBall(const Hit& hit);

    // TouchInputCamera.cpp
    static std::optional<View> ShotView(float shotAngle);
    const Path& PathOf(View view) const override;
    std::optional<View> MissHitView() const override;
    bool IsBallAway(ContactTest test) const override;
    void AnnounceBatContact() override;

    Ref<SoundSource> source;
    Ref<NeutralScript> shotMadeScript;
    Ref<ShotAnimationsAll> shotAnimations;

    Vec2 fp{0};          ///< Where the touch began.
    float minSwipe = 0;  ///< In the unit of `swipeDist`.
    float swipeDist = 0; ///< The swipe's squared length in pixels, over 100.
    bool swipe = false;  ///< This touch has chosen its shot.
    bool spin = false;   ///< A glance has been tried at this delivery, a spinner's.
    bool islefty = false;
    bool powerActive = false;
    WindowSet windowSet;
    TimingWindows windows;
};

} // namespace dm
