#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <array>

namespace dm {

class Marker;
struct TargetAreas;

namespace ui {
class Image;
}

/// The bowling plans: for one of the player's plans it marks where to pitch the ball, and shows which
/// variation troubles this striker. It sits on the object tagged "BTMarkers".
class DeliveryGuideScript : public Component {
public:
    /// Indices into `markers`: the good length, the two full targets and the short one.
    enum MarkerIndex { bT, bT2, bT3, bT4 };
    static constexpr int kMarkers = 4;

    std::array<Ref<Marker>, kMarkers> markers;
    /// Shows the recommended variation.
    Ref<ui::Image> img;
    Sprite inSwing, outSwing, offSpin, wristSpin, straight, slow;

    /// The plan button's handler: spends a plan, if there is one, and shows it until the next ball is bowled.
    void StartShowPlan();
    void StartHidePlan();
    /// Moves the markers to a delivery's good areas. They show there for a striker whom no plan fits.
    void MarkAreas(const TargetAreas& areas, bool spinner);

private:
    void Start() override { StartHidePlan(); }
    void LayOutPlan();
    void Place(const std::array<Vec2, kMarkers>& spots, bool forSpin);
    void ShowPlan();

    /// The brightest marker is the one that finds the striker out.
    std::array<float, kMarkers> opacities{1, 1, 1, 1};
};

} // namespace dm
