#pragma once

#include "scenes/kit/Basics.h"

namespace dm::scenes {

/// A screen on which points are spent, over a 3D picture that sinks into ink at the foot.
struct Showroom {
    ui::Button& back;     ///< named "Back"
    ui::Text& points;     ///< beside the title
    SceneObject& window;  ///< the clear space between the header and the counter
    SceneObject& counter; ///< a column at the foot
};
Showroom AddShowroom(ui::Canvas& canvas, std::string title, float counterHeight);

/// Covers the screen from the press of `button` until the next scene. Add it last, so that it lies on top.
void AddExitCurtain(ui::Canvas& canvas, ui::Button& button);

} // namespace dm::scenes
