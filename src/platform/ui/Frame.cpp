/*
 * Picks a frame's place by the screen's orientation and applies its shift, turn and scale to a
 * surface.
 */
#include "platform/ui/Frame.h"

#include "platform/device/Device.h"

namespace dm::ui {

const Place& Frame::CurrentPlace() const {
    return landscapePlace && IsLandscape() ? *landscapePlace : place;
}

void Frame::Affect(Surface& surface) const {
    surface.box.corner += shift * surface.scale;
    surface.rotation += rotation;
    // A 200 by 150 box designed for 400 by 200 lowers a scale of 1 to 0.5; a roomier box never
    // raises it.
    for (int axis = 0; axis < 2; ++axis)
        if (designSize[axis] > 0)
            surface.scale = std::min(surface.scale, surface.box.size[axis] / designSize[axis]);
}

} // namespace dm::ui
