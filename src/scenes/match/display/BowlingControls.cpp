#include "scenes/match/display/Gauge.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;
using emblems::Delivery;

constexpr float kSlowest = 10;
constexpr float kFastest = 46;
constexpr float kBarHeight = 76;
constexpr float kPlanSize = 144;

/// The speeds at which a kind of bowler is at his best, on a bar that ends at `fastest`.
struct QualityPace {
    const char* kind;
    float from;
    float to;
    float fastest;
};
constexpr QualityPace kPace{"Fast", 37.5F, 43, 43};
constexpr QualityPace kMedium{"Medium", 36, 40, 40};
constexpr QualityPace kSpin{"Spin", 24, 29, 32};

constexpr Vec2 kBarSize{kControlsWidth, kBarHeight};
constexpr ui::Span kTrack = Stretch(176, 44);

Sprite SpeedBar(const QualityPace& pace, bool marked) {
    const float length = kBarSize.x + kTrack.endOffset - kTrack.startOffset;
    const auto along = [&](float speed) {
        return kTrack.startOffset + length * (speed - kSlowest) / (pace.fastest - kSlowest);
    };
    const ui::Span best{0, 0, along(pace.from), along(pace.to)};
    return skins::Composed(std::string(marked ? "marked speed bar " : "speed bar ") + pace.kind, kBarSize,
                           {{{}, skins::Pill(kBarHeight), kPlate},
                            {.place = {Left(24, 124)}, .words = pace.kind, .style = kName.Sized(42)},
                            {{kTrack, Fixed(14)}, skins::Pill(14), kLine},
                            {{best, Fixed(26)}, skins::Pill(26), marked ? kGreenTone.top : kClear}});
}

void AddSpeedBar(const Display& display) {
    MatchWidgets& widgets = display.widgets;
    const bool marked = !display.IsBottles(); // bottles fall at any pace
    widgets.pace = SpeedBar(kPace, marked);
    widgets.med = SpeedBar(kMedium, marked);
    widgets.spin = SpeedBar(kSpin, marked);

    const ui::Span x = display.IsBottles() ? Fixed(kBarSize.x) : Left(kMatchMargin, kBarSize.x);
    SceneObject& bar = AddBox(display.canvas, "Speed", {x, Bottom(kControlsBottom, kBarHeight)});
    widgets.powerBar = AddImage(bar, "Bar", widgets.pace);
    widgets.speedSlider = AddNeedle(bar, "Needle", kSlowest, kFastest, kGoldTone.bottom, {kTrack});
    display.script.SpeedSlider = bar;
}

void AddPlanButton(const Display& display) {
    MatchWidgets& widgets = display.widgets;
    SceneObject& corner =
        AddBox(*display.script.cpPanel, "Plans", {Left(kMatchMargin, kPlanSize), Top(420, 288)},
               Column(16, {0, 0}, ui::Align::Start));
    SceneObject& rim = AddPlate(corner, "Rim", skins::Disc(), kPlate, Square(kPlanSize));
    widgets.planButton = AddRoundButton(rim, "Plan", "plan", "Plan", kBlueTone, Inset(8));
    widgets.planPicture = AddImage(corner, "PlanPicture", {}, Square(112));
    widgets.planPicture->Hide();
    widgets.planSprites = {Of(Delivery::InSwing),   Of(Delivery::OutSwing), Of(Delivery::OffSpin),
                           Of(Delivery::WristSpin), Of(Delivery::Straight), Of(Delivery::Slow)};
}

} // namespace

void AddBowlingControls(const Display& display) {
    AddSpeedBar(display);
    AddPlanButton(display);

    MatchWidgets& widgets = display.widgets;
    widgets.releaseIndicator = AddImage(display.canvas, "ReleaseIndicator", Sprite("release-marker"),
                                        {Fixed(64), Bottom(kControlsBottom + 232, 64)});
    widgets.releaseIndicator->SetAlpha(0);
    widgets.headsup =
        AddText(display.canvas, "Wait", "", kShout.Sized(150).Colored(kWhite), {Fixed(560), At(0.52F, 170)});
    widgets.headsup->motion = motions::Pulse(0.04F);
}

} // namespace dm::scenes::display
