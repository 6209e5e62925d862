#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Sprite.h"

namespace dm {
class LenghtColorScript;
class SceneObject;
class UIScript;
namespace ui {
class Button;
class Frame;
class Image;
class Slider;
class Text;
} // namespace ui
} // namespace dm

namespace dm::scenes {

/// The pictures of the kinds of delivery.
struct DeliverySprites {
    Sprite inSwing, outSwing, offSpin, wristSpin, straight, slow;
};

/// What the other builders of a match scene wire their components to. The referee's and the runners' widgets
/// are wired already.
struct MatchWidgets {
    Ref<UIScript> display; ///< on the canvas's own object
    Ref<LenghtColorScript> deliveryIndicator;
    Ref<ui::Image> radar; ///< its `cell` is the field plan's number

    // Only when the player bats.
    Ref<SceneObject> powerOnLook; ///< the lit face of the power button, active in power mode
    Ref<ui::Image> powerElectric; ///< its glow
    Ref<SceneObject> timingSliderGO;
    Ref<ui::Slider> timingSlider;

    // Only when the player bowls, at a batsman or at the bottles.
    Ref<ui::Slider> speedSlider;
    Ref<ui::Image> powerBar;
    Sprite pace, med, spin;
    Ref<ui::Image> qualityZone, slowerBallZone; ///< their frames span the speed slider's travel
    Ref<ui::Image> releaseIndicator;            ///< centred on the screen until its frame is shifted
    Ref<ui::Text> headsup;
    Ref<SceneObject> slogRing;
    Ref<ui::Image> slogImage;
    Ref<ui::Button> planButton; ///< inactive for the bottles
    Ref<ui::Image> planPicture;
    DeliverySprites planSprites;

    // The ways out of the match, and the swipe guide.
    Ref<ui::Button> resultContinue;
    Ref<ui::Button> nextInnings;
    Ref<ui::Button> confirmExit;
    Ref<ui::Button> swipeGuideButton;
    Ref<SceneObject> swipeGuide;
    Ref<SceneObject> loadingImage;
    Ref<ui::Frame> loadingRing;
};

} // namespace dm::scenes
