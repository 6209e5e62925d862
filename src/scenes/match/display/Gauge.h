#pragma once

#include "scenes/kit/Basics.h"

namespace dm::scenes::display {

/// A slider with no look of its own but a round handle, which travels the width of its place.
ui::Slider& AddNeedle(SceneObject& parent, std::string name, float minimum, float maximum, Color rim,
                      Place place = {});

} // namespace dm::scenes::display
