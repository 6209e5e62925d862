/*
 * Builds a gauge whose needle stands for the ball on its way down the pitch, with a green mark
 * where a swipe is timed best. Plate and slider go to display.widgets, through which the needle
 * can be moved.
 */
#include "batting/TouchInput.h"
#include "scenes/match/display/Gauge.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

/// Where the ball is when a swipe is timed best.
constexpr float kSweetSpotZ = -7.2F;

} // namespace

void AddTimingGauge(const Display& display) {
    SceneObject& plate =
        AddPlate(*display.script.cpPanel, "Timing", skins::Pill(76), kPlate, {Left(164, 636), Top(292, 76)});
    AddText(plate, "Caption", "Timing", kName.Sized(40).Colored(kMuted), {Left(24, 104)});
    SceneObject& track = AddPlate(plate, "Track", skins::Pill(12), kLine, {Stretch(156, 40), Fixed(12)});
    // Made before the needle, so that it lies beneath, and placed further down, once the slider's
    // range is known.
    ui::Image& mark = AddImage(track, "SweetSpot", skins::Rounded(6), {}, kGreenTone.top);

    ui::Slider& slider =
        AddNeedle(track, "Ball", -TouchInput::kPitchEndZ, TouchInput::kPitchEndZ, kGoldTone.bottom);
    slider.reversed = true;
    // The slider turns the ball's z into a share of the track, so the mark agrees with the needle.
    // Keep this after the range and the direction are set.
    mark.GetFrame().place = {At(slider.FractionOf(kSweetSpotZ), 22), Fixed(52)};
    display.widgets.timingSliderGO = plate;
    display.widgets.timingSlider = slider;
}

} // namespace dm::scenes::display
