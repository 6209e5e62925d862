/*
 * Builds the controls for a match's bowling: the speed bar with its needle and zones, the plan
 * button with its picture, the release marker and the large waiting text. Each piece goes on the
 * canvas or the controls panel, and is then stored in MatchWidgets, or in UIScript for the bar as
 * a whole, for other code to drive. The plan button is put into script.cpPanel, so
 * AddPowerControls has to run before AddBowlingControls.
 */
#include "scenes/match/display/Gauge.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;
using emblems::Delivery;

// The speed bar's ends, in m/s, until a bowler comes on.
constexpr float kSlowest = 10;
constexpr float kFastest = 46;
constexpr float kPlanSize = 144;

constexpr Vec2 kBarSize{kControlsWidth, kSpeedBarHeight};
// The painted line, the zones and the needle share this span, which keeps them lined up. On the
// bar's width of 792 it leaves 176 on the left for the word and 44 on the right, so the track is
// 572 long.
constexpr ui::Span kTrack = Stretch(176, 44);

Sprite SpeedBar(const char* kindOfBowler) {
    return skins::Composed(std::string("speed bar ") + kindOfBowler, kBarSize,
                           {{{}, skins::Pill(kSpeedBarHeight), kPlate},
                            {.place = {Left(24, 124)}, .words = kindOfBowler, .style = kName.Sized(42)},
                            {{kTrack, Fixed(14)}, skins::Pill(14), kLine}});
}

/// The bowling controller places it for each ball.
ui::Image& AddZone(SceneObject& track, const char* name, Color color) {
    constexpr float kHeight = 26;
    ui::Image& zone = AddImage(track, name, skins::Pill(kHeight), {Stretch(), Fixed(kHeight)}, color);
    zone.Hide();
    return zone;
}

void AddSpeedBar(const Display& display) {
    MatchWidgets& widgets = display.widgets;
    widgets.pace = SpeedBar("Fast");
    widgets.med = SpeedBar("Medium");
    widgets.spin = SpeedBar("Spin");

    const ui::Span x = display.IsBottles() ? Fixed(kBarSize.x) : Left(kMatchMargin, kBarSize.x);
    SceneObject& bar = AddBox(display.canvas, "Speed", {x, Bottom(kControlsBottom, kSpeedBarHeight)});
    // The bar starts with the fast bowler's picture. The other two have the same size and track,
    // so they can take its place without moving the needle or zones.
    widgets.powerBar = AddImage(bar, "Bar", widgets.pace);
    SceneObject& zones = AddBox(bar, "Zones", {kTrack});
    widgets.qualityZone = AddZone(zones, "QualityZone", kGreenTone.top);
    widgets.slowerBallZone = AddZone(zones, "SlowerBallZone", kBlueTone.top);
    zones.SetActive(!display.IsBottles()); // bottles fall at any pace
    widgets.speedSlider = AddNeedle(bar, "Needle", kSlowest, kFastest, kGoldTone.bottom, {kTrack});
    display.script.SpeedSlider = bar;
}

void AddPlanButton(const Display& display) {
    MatchWidgets& widgets = display.widgets;
    // The button's 144, the gap of 16 and the picture's 112 make 272, which fits the 288 given
    // here.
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
    // It is invisible through its alpha and not through Hide, so showing it means raising the
    // alpha.
    widgets.releaseIndicator->SetAlpha(0);
    widgets.headsup =
        AddText(display.canvas, "Wait", "", kShout.Sized(150).Colored(kWhite), {Fixed(560), At(0.52F, 170)});
    widgets.headsup->motion = motions::Pulse(0.04F);
}

} // namespace dm::scenes::display
