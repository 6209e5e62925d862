#include "match/AggressionMeter.h"

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace dm {

namespace {

/// The values from which power batting works well, and at all.
constexpr int kStrong = 10;
constexpr int kUsable = 6;

Color FillColor(int aggression) {
    if (aggression >= kStrong) return Color::Bytes(0, 255, 181, 200);
    return aggression >= kUsable ? Color::Bytes(225, 195, 0, 200) : Color::Bytes(225, 58, 0, 200);
}

} // namespace

void AggressionMeter::Show(int aggression) {
    slider->SetValue(float(aggression));
    fill->color = FillColor(aggression);
}

} // namespace dm
