#pragma once

#include "batting/FollowCamera.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace dm {

class AiBatsminAnimationScript;
class BatsminAI;
class PitchMarker;
class SwipeBowling;

namespace ui {
class Image;
class Slider;
} // namespace ui

/// The player's bowling, on the main camera. It measures a swipe's speed, its bend and the spot on the pitch
/// where it ends, and asks the bowling controller for that delivery.
class TouchBowlingScript : public FollowCamera {
public:
    TouchBowlingScript();

    Ref<ui::Slider> speedSlider;
    Ref<ui::Image> powerBar; ///< The slider's picture: `pace`, `med` or `spin`, as the controller chooses.
    Sprite pace;
    Sprite med;
    Sprite spin;
    float minSliderV = 10;
    float maxSliderV = 46;

    float factor = 12.3F; ///< Metres a second of pace for each unit of swipe speed; set for each bowler.
    // A swipe is read only when both the bowler and the batsman are ready.
    bool ballBowled = true;
    bool proceed = true;
    bool shortBall = true;   ///< A bouncer is still allowed in this over.
    bool leftBat = false;    ///< The striker is left-handed.
    bool batsminSet = false; ///< `leftBat` is up to date for the next ball.

    /// Forgets a swipe that the controller has refused, so that the player can try again at once.
    void BugReset();
    /// Takes the view of a left-armer bowling to a left-hander.
    void roundTheWicket();
    /// Follows the computer batsman's shot, at `shotAngle` degrees from straight.
    void FollowHitBall(float shotAngle);

private:
    void Start() override;
    void Enable() override;
    void FrameUpdate() override;

    void SavePoints(Vec2 position);
    void Release(Vec2 endPlace);
    /// The swipe's length, in hundredths of a metre on a plane just before the camera; 0 if it bowls nothing.
    float MeasureSwipe(Vec2 from, Vec2 to);
    bool AllowsShortBall(double endZ);
    void Accept(float speed, Vec3 place);
    Routine FinishSwipe(float curve);
    void SetCurve(float curve);
    void Reset();

    // TouchBowlingScriptCamera.cpp
    Routine FirstCamCheck();
    Routine ResetCam();
    void IsRightHanded();
    void IsLeftHanded();
    void miniGameSet();
    const Path& PathOf(View view) const override;
    std::optional<View> MissHitView() const override;

    Ref<SwipeBowling> controller;
    Ref<PitchMarker> pitchMarker;
    // The bottles have no batsman.
    Ref<BatsminAI> batsmenAI;
    Ref<AiBatsminAnimationScript> sBatsminAnimations;

    std::vector<Vec2> pointTrack; ///< The swipe so far, in pixels; empty when there is none.
    double startTime = 0;
};

} // namespace dm
