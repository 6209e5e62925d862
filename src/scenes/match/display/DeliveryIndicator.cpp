/*
 * Builds the display of what kind of ball is coming or has been bowled: a large icon, a strip of
 * small marks and a pair of bouncer signs. All of them are driven by one LenghtColorScript, which
 * sits on the icon's own object. Its sprites have to be chosen first, because the icon's
 * repertoire and the strip's marks are both filled from them. The bouncers go into script.cpPanel,
 * which AddPowerControls must have made by then.
 */
#include "match/LenghtColorScript.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using emblems::Delivery;

constexpr float kIconSize = 120;
constexpr float kIconTop = 270;

// Five deliveries fill two fields with one picture, the second being the Dir field. The two spins
// and the hidden delivery have a single field.
void ChooseSprites(LenghtColorScript& indicator) {
    indicator.inSwing = indicator.inSwingDir = Of(Delivery::InSwing);
    indicator.outSwing = indicator.outSwingDir = Of(Delivery::OutSwing);
    indicator.straight = indicator.straightDir = Of(Delivery::Straight);
    indicator.slow = indicator.slowDir = Of(Delivery::Slow);
    indicator.shortInd = indicator.downDir = Of(Delivery::Short);
    indicator.offSpin = Of(Delivery::OffSpin);
    indicator.wristSpin = Of(Delivery::WristSpin);
    indicator.hiddenD = Of(Delivery::Hidden);
}

/// Down the side, under the radar or beside it, where it covers neither the batsman nor the pitch.
void AddOverStrip(const Display& display, LenghtColorScript& indicator) {
    constexpr float kMarkSize = 68;
    constexpr float kGap = 8;
    // Each mark brings its own gap, the last one too, so six marks would take 76 * 6 = 456.
    const float length = (kMarkSize + kGap) * float(indicator.dirImg.size());
    SceneObject& strip =
        AddBox(display.canvas, "OverStrip", {Right(theme::kMatchMargin, kMarkSize), Top(420, length)},
               Column(kGap, {0, 0}, ui::Align::Start));
    FrameOf(strip).landscapePlace = {Right(276, kMarkSize), Top(184, length)};
    for (auto& mark : indicator.dirImg) {
        // The straight sprite is only a start, as the mark is hidden at once.
        mark = AddImage(strip, "Mark", indicator.straightDir, Square(kMarkSize));
        mark->motion = motions::Pop();
        mark->Hide();
    }
    strip.SetActive(!display.PlayerBats());
}

void AddBouncers(const Display& display, LenghtColorScript& indicator) {
    constexpr float kSize = 72;
    // The power dial ends at kControlsBottom + 226 and this pair starts at 228, just above it. Two
    // signs and their gap take 152 of the width of 216.
    SceneObject& pair = AddBox(
        *display.script.cpPanel, "Bouncers",
        {Right(theme::kMatchMargin, kPowerSize), Bottom(kControlsBottom + kPowerSize + 12, kSize)}, Row(8));
    indicator.bouncerA = AddImage(pair, "BouncerA", Of(Delivery::Short), Square(kSize));
    indicator.bouncerB = AddImage(pair, "BouncerB", Of(Delivery::Short), Square(kSize));
    // Narrower than the strip's condition, which also lets the bottles through.
    pair.SetActive(display.stage.kind == MatchKind::Bowling);
}

} // namespace

void AddDeliveryIndicator(const Display& display) {
    ui::Image& icon = AddImage(display.canvas, "Delivery", {},
                               {Left(theme::kMatchMargin, kIconSize), Top(kIconTop, kIconSize)});
    icon.motion = motions::Pop();
    icon.Object().SetTag("LenghtTag");
    auto& indicator = icon.Object().Add<LenghtColorScript>();
    ChooseSprites(indicator);
    icon.repertoire = {indicator.inSwing,  indicator.outSwing, indicator.straight,  indicator.slow,
                       indicator.shortInd, indicator.offSpin,  indicator.wristSpin, indicator.hiddenD};
    AddOverStrip(display, indicator);
    AddBouncers(display, indicator);
    display.widgets.deliveryIndicator = indicator;
}

} // namespace dm::scenes::display
