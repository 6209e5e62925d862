/*
 * Builds the panel that follows the runners between the wickets, with the buttons to run or stay
 * and the batsman's call above it. The runner sliders go to RunBetweenWickets when the stage has
 * one, and the non-striker's also goes to UIScript. A bottles match gets the track alone, and a
 * bowling match keeps its buttons inactive. The panel itself starts inactive and is stored as
 * script.RunButtons.
 */
#include "batting/BatsminCall.h"
#include "batting/RunBetweenWickets.h"
#include "scenes/match/display/Gauge.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

constexpr float kRunEndZ = 11;
constexpr float kCreaseZ = 9.4F;
constexpr float kTrackHeight = 84;
constexpr float kRunButtonHeight = 136;

/// The pitch from the side, with a handle for each runner.
void AddRunners(const Display& display, SceneObject& panel) {
    SceneObject& track =
        AddPlate(panel, "Pitch", skins::Pill(12), kLine, {Stretch(48), At(0, 12, kTrackHeight / 2)});
    // Turns a position along the pitch into a fraction of the track: (9.4 + 11) / 22 is about
    // 0.93, and the other crease comes to about 0.07.
    for (const float z : {-kCreaseZ, kCreaseZ})
        AddImage(track, "Crease", skins::Pill(6), {At((z + kRunEndZ) / (2 * kRunEndZ), 6), Fixed(36)});
    ui::Slider& nonStriker = AddNeedle(track, "NonStriker", -kRunEndZ, kRunEndZ, kBlueTone.top);
    ui::Slider& striker = AddNeedle(track, "Striker", -kRunEndZ, kRunEndZ, kGoldTone.bottom);
    // Both sliders have the same range, so reversing one makes equal values stand at opposite
    // ends, as the two runners do.
    striker.reversed = true;

    display.script.runUISlider = nonStriker;
    // UIScript has its slider by now, so a stage without runners still gets a working track.
    if (!display.stage.runners) return;
    display.stage.runners->runSlider = nonStriker;
    display.stage.runners->runSliderB = striker;
}

void AddRunButtons(const Display& display, SceneObject& panel) {
    // Dereferenced without a check, so every match except the bottles needs stage.runners.
    RunBetweenWickets& runners = *display.stage.runners;
    SceneObject& row =
        AddBox(panel, "Buttons", {Stretch(kGap), Top(kTrackHeight, kRunButtonHeight)}, Row(kGap));
    runners.dontRunButton =
        AddButton(row, "DontRun", {.label = "Don't run", .icon = "close", .tone = kRedTone, .size = 62})
            .OnPress(runners, &RunBetweenWickets::StartRunCancel);
    runners.runButton = AddButton(row, "Run", {.label = "Run", .icon = "run", .tone = kGreenTone, .size = 86})
                            .OnPress(runners, &RunBetweenWickets::StartRun);
    runners.runButton->cue = runners.dontRunButton->cue = ui::Cue::SubPress;
    // The buttons are made for a bowler as well, so the runners' fields are set either way.
    row.SetActive(display.PlayerBats());
}

Sprite CallBubble(const char* word, const Tone& tone) {
    return skins::Composed(std::string("call ") + word, {240, 120},
                           {{{}, skins::Banner(tone)},
                            {.place = {Stretch(30), Stretch(4, 12)},
                             .words = word,
                             .style = kBanner.Sized(96).Colored(kWhite)}});
}

void AddCall(const Display& display, float bottom) {
    ui::Image& picture = AddImage(display.canvas, "Call", {}, {Left(kMatchMargin, 240), Bottom(bottom, 120)});
    picture.motion = motions::Pop();
    picture.Hide();
    picture.Object().SetTag("BatsminCallTag");
    auto& call = picture.Object().Add<BatsminCall>();
    call.callImg = picture;
    call.yes = CallBubble("Yes!", kGreenTone);
    call.no = CallBubble("No!", kRedTone);
    // Filled only after both bubbles have been composed.
    picture.repertoire = {call.yes, call.no};
}

} // namespace

void AddRunPanel(const Display& display) {
    // A bowler only watches the runners, from above his speed bar.
    const float bottom = display.PlayerBats() ? kControlsBottom : kAboveSpeedBar;
    // A batting player gets 84 + 136 + 20 = 240, and the others just the track's 84.
    const float height = kTrackHeight + (display.PlayerBats() ? kRunButtonHeight + 20 : 0);
    SceneObject& panel = AddPlate(display.canvas, "RunPanel", skins::Rounded(32), kInk.WithAlpha(0.92F),
                                  {Left(kMatchMargin, kControlsWidth), Bottom(bottom, height)});
    panel.SetActive(false);
    // It stays up through the catcher's celebration, when there is nothing left to decide.
    FrameOf(panel).motion = [referee = display.stage.referee](float) {
        // This changes only the alpha, so the panel stays active while it is unseen. The flag is
        // read again at each call, and holding the referee spares the lambda a reference to
        // display.
        return ui::Flourish{.alpha = referee->caught ? 0.0F : 1.0F};
    };
    display.script.RunButtons = panel;
    AddRunners(display, panel);
    if (display.IsBottles()) return;
    AddRunButtons(display, panel);
    // The call floats 16 above the panel, so it moves with the panel's height and base.
    AddCall(display, bottom + height + 16);
}

} // namespace dm::scenes::display
