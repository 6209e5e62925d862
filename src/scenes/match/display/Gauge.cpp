/*
 * Builds a slider out of a plain box, whose place sets the travel, and a round handle inside it.
 */
#include "scenes/match/display/Gauge.h"

namespace dm::scenes::display {

ui::Slider& AddNeedle(SceneObject& parent, std::string name, float minimum, float maximum, Color rim,
                      Place place) {
    constexpr float kHandleSize = 44;
    SceneObject& travel = AddBox(parent, std::move(name), place);
    SceneObject& handle = AddPlate(travel, "Handle", skins::Disc(), rim, Square(kHandleSize));
    AddImage(handle, "Middle", skins::Disc(), Inset(6));

    auto& slider = travel.Add<ui::Slider>();
    slider.SetRange(minimum, maximum);
    // The middle is the handle's child, so moving this one frame carries both.
    slider.handle = FrameOf(handle);
    return slider;
}

} // namespace dm::scenes::display
