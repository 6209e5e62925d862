/*
 * Builds the match display on one canvas and hands back references to the widgets that other
 * builders need. The widgets used during play hang under a box of their own, while the overlays
 * hang on the canvas itself, so the play box can give way as a whole when a card shows. The
 * helpers fill one shared MatchWidgets as they go, and the exit buttons are bound after that, from
 * what it then holds.
 */
#include "scenes/match/MatchWidgets.h"

#include "platform/Engine.h"
#include "platform/audio/SoundSource.h"
#include "scenes/match/display/Panels.h"
#include "state/frameRate.h"
#include "tournaments/ButtonFunctions.h"

namespace dm::scenes {
namespace {

using namespace display;

void SoundButtons(ui::Canvas& canvas) {
    // The sound source is added once, as the lambda is made, and captured by reference. It belongs
    // to the canvas's object, not to this function, so the reference stays good after the return.
    canvas.playCue = [&source = canvas.Object().Add<SoundSource>()](ui::Cue cue) {
        constexpr float kVolume = 0.6F;
        source.PlayOnce({cue == ui::Cue::Press ? "buttonPress" : "subButtonPress"}, kVolume);
    };
}

void AddPlayWidgets(const Display& display) {
    AddScoreBar(display);
    AddPowerControls(display);
    AddDeliveryIndicator(display);
    // The bottles take the second branch, as the player bowls there too.
    if (display.PlayerBats())
        AddTimingGauge(display);
    else
        AddBowlingControls(display);
    AddRunPanel(display);
    AddSwipeGuide(display);
    AddPopUps(display);
    AddNewBatsmanCard(display);
    AddRadar(display);
}

void AddOverlays(const Display& display) {
    AddTransition(display);
    AddSideMenu(display);
    AddInningsBreak(display);
    AddResultPanel(display);
    if (!display.IsBottles()) AddPreMatchCard(display);

    const LoadingOverlay loading = AddLoadingOverlay(display.canvas);
    loading.root.SetActive(false);
    display.widgets.loadingImage = loading.root;
    display.widgets.loadingRing = loading.ring;
}

/// The cards dim the ground without hiding it, and look best with nothing else in between.
void ClearViewForCards(const Display& display, SceneObject& play) {
    const EventManager& referee = *display.stage.referee;
    // Play box and side menu button share one motion, because the side menu is built outside that
    // box. The cards are looked up here, so the overlays must have been added before.
    FrameOf(play).motion = referee.sideMenuButton->motion = motions::GiveWayTo(
        {display.canvas.FindChild("PreMatch"), referee.InningsBreakPanel, referee.resultPanel});
}

// Reads the buttons and the loading overlay out of the struct, so it must follow the calls that
// fill them in.
void BindExits(const MatchWidgets& widgets) {
    auto& exits = CreateObject("Exits").Add<ButtonFunctions>();
    exits.loadingImage = widgets.loadingImage;
    exits.loadingRing = widgets.loadingRing;
    exits.SwipeGuide = widgets.swipeGuide;
    widgets.resultContinue->OnPress(exits, &ButtonFunctions::nextScene);
    widgets.nextInnings->OnPress(exits, &ButtonFunctions::StartNextInnings);
    widgets.confirmExit->OnPress(exits, &ButtonFunctions::StartLoadMainMenuWS);
    widgets.swipeGuideButton->OnPress(exits, &ButtonFunctions::HideShowSwipeGuide);
}

/// A diagnostic, so it shows only when the log does.
void AddFrameTimeLabel() {
    auto& label = CreateObject("FrameTime").Add<frameRate>();
    label.paintOrder = 1;
    label.SetEnabled(Engine::Current().log.echo);
}

} // namespace

MatchWidgets BuildMatchWidgets(const MatchStage& stage) {
    ui::Canvas& canvas = AddCanvas("Display");
    SoundButtons(canvas);
    MatchWidgets widgets{.display = canvas.Object().Add<UIScript>()};
    stage.referee->uiControl = canvas.Object();

    // Both Display values write into the same widgets struct; they differ in the parent object
    // that new widgets are hung on, the canvas here and the play box below.
    const Display display{stage, canvas.Object(), *widgets.display, widgets};
    SceneObject& play = AddBox(display.canvas, "InPlay");
    canvas.rehearsed = play;
    AddPlayWidgets({stage, play, display.script, widgets});
    AddOverlays(display);
    ClearViewForCards(display, play);
    BindExits(widgets);
    AddFrameTimeLabel();
    return widgets;
}

} // namespace dm::scenes
