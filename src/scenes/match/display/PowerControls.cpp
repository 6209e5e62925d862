/*
 * Builds the power dial in the corner: glows at the back, the aggression meter over them and a
 * round face on top. A batting player gets a face to press, and in other matches the face only
 * shows the computer batsman's mood. The meter's slider is shared by UIScript and AggressionMeter,
 * so both work on the same value.
 */
#include "match/AggressionMeter.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

constexpr Place kPlace{Right(kMatchMargin, kPowerSize), Bottom(kControlsBottom + 10, kPowerSize)};
constexpr Place kFace = Inset(32);
constexpr float kFullAggression = 100;

ui::Image& AddGlow(SceneObject& dial, const char* name, Color color) {
    // The negative inset lets the glow spill out by 52 on each side, to 320 across on a dial of
    // 216.
    ui::Image& glow = AddImage(dial, name, Sprite("glow"), Inset(-52), color);
    glow.motion = motions::Pulse();
    glow.Hide();
    return glow;
}

void AddMeter(const Display& display, SceneObject& dial) {
    const Sprite ring = skins::Ring(14);
    SceneObject& disc = AddPlate(dial, "Aggression", skins::Disc(), kPlate);
    AddImage(disc, "Track", ring, Inset(9), kLine);
    auto& slider = disc.Add<ui::Slider>();
    slider.maximum = kFullAggression;
    // The fill has the track's ring and inset and comes after it, so it covers the track as it
    // grows clockwise.
    slider.fill = AddImage(disc, "Fill", ring, Inset(9), kGoldText);
    slider.fill->fillMode = ui::Image::FillMode::Clockwise;

    auto& meter = disc.Add<AggressionMeter>();
    meter.slider = display.script.powerSlider = slider;
    meter.fill = slider.fill;
    display.stage.referee->meter = meter;
}

void AddPowerButton(const Display& display, SceneObject& dial) {
    SceneObject& button = AddBox(dial, "Power");
    button.Add<ui::Button>().OnPress(display.script, &UIScript::ActivatePowerShot);
    AddRoundFace(button, "Unlit", "bolt", "Power", kPurpleTone, kFace);
    display.script.powerButton = button;
    // The lit face has the same place as the unlit one and lies over it, so switching it on or off
    // is enough to change the look.
    display.widgets.powerOnLook = AddRoundFace(button, "Lit", "bolt", "Power", kGoldTone, kFace);
    display.widgets.powerOnLook->SetActive(false);
}

/// The computer batsman's mood, which is only to be read.
void AddMoodFace(const Display& display, SceneObject& dial) {
    SceneObject& face = AddRoundFace(dial, "Mood", "bat", "Attack", kNavyTone, kFace);
    // The same field holds a real button when the player bats; here it is a face with no press
    // action.
    display.script.powerButton = face;
    display.widgets.slogRing = AddRoundFace(face, "Slog", "flame", "Slog", kRedTone);
    display.widgets.slogRing->SetActive(false);
}

} // namespace

void AddPowerControls(const Display& display) {
    // This has to come before the other pieces that dereference cpPanel, such as the plan button
    // and the bouncers.
    display.script.cpPanel = AddBox(display.canvas, "Controls");
    SceneObject& dial = AddBox(*display.script.cpPanel, "PowerDial", kPlace);
    display.script.powerElectric = display.widgets.powerElectric = AddGlow(dial, "PowerGlow", kGoldText);
    if (!display.PlayerBats()) display.widgets.slogImage = AddGlow(dial, "SlogGlow", kRedTone.top);
    AddMeter(display, dial);
    if (display.PlayerBats())
        AddPowerButton(display, dial);
    else
        AddMoodFace(display, dial);
}

} // namespace dm::scenes::display
