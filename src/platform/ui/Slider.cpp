/*
 * Maps the value to a fraction of the range and, before drawing, hands it to the fill and the
 * handle, so the setters only store numbers.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"

namespace dm::ui {

void Slider::SetRange(float low, float high) {
    minimum = low;
    maximum = high;
}

float Slider::FractionOf(float amount) const {
    // A range with no length counts as 0, before any reversal, which avoids dividing by zero.
    const float fraction = maximum > minimum ? Clamp01((amount - minimum) / (maximum - minimum)) : 0;
    return reversed ? 1 - fraction : fraction;
}

void Slider::Affect(Surface& surface) const {
    if (!IsEnabled()) surface.tint.a = 0;
}

void Slider::BeforeDraw() {
    const float fraction = FractionOf(value);
    if (fill) fill->fill = fraction;
    if (!handle) return;
    Span& travel = vertical ? handle->place.y : handle->place.x;
    // Equal anchors keep the handle's length fixed. As y runs down, a vertical fraction of 0.25 is
    // anchored at 0.75.
    travel.startAnchor = travel.endAnchor = vertical ? 1 - fraction : fraction;
}

} // namespace dm::ui
