/*
 * Builds the scene between two cup matches: a camera, a canvas carrying the script, the venue, and
 * then the panels over it. The script is added before any panel, because the builders that follow
 * store objects in its fields and bind buttons to its methods. The tables must be built before the
 * brackets, which read the table panels back out of the script. The ceremony takes the camera
 * itself, since its trophies are placed by the camera's position.
 */
#include "scenes/cups/BetweenMenu.h"

#include "art/Venue.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "scenes/cups/BetweenPanels.h"
#include "scenes/menu/InningsScreen.h"
#include "scenes/menu/MenuStage.h"
#include "state/Venues.h"

namespace dm::scenes {
namespace {

using namespace theme;
using Script = BetweenMatchesScript;

/// Down the pitch towards the sight screen, at the height of a trophy on its podium.
SceneObject& AddCamera() {
    // The ceremony measures its podium from this position and straight along z, so moving the
    // camera takes the podium with it, but turning it sideways would leave the podium off centre.
    SceneObject& camera =
        CreateObject("MainCam", "MainCamera").SetPosition({0, 1.52F, -9}).SetEuler({2.6F, 0, 0});
    camera.Add<Camera>().fieldOfView = 50;
    camera.Add<SoundSource>();
    return camera;
}

void AddHeader(SceneObject& canvas, Script& script) {
    SceneObject& page = AddPage(canvas);
    AddIconButton(page, "Home", "home", {Left(kMargin, kTouchSize), Top(kMargin, kTouchSize + kLip)})
        .OnPress(script, &Script::StartLoadMainMenu);
    script.awesomePoints = AddPointsPill(page, {Right(kMargin, 330), Top(kMargin + 6, 108)});
}

// Reuses the menu's innings screen; here its back and start buttons are bound to this scene's
// script, and the screen starts inactive.
void AddBatOrBowl(SceneObject& canvas, Script& script) {
    const InningsScreen innings = AddInningsScreen(canvas);
    innings.screen.back.OnPress(script, &Script::TossCheckBack);
    innings.start.OnPress(script, &Script::NextMatch);
    FrameOf(innings.screen.root).motion = motions::FadeIn();
    innings.screen.root.SetActive(false);
    script.BowlandTossPanel = innings.screen.root;
    script.inningsChoice = innings.choice;
    script.pitchName = innings.pitchName;
    script.pitchInfo = innings.pitchInfo;
}

void AddLoading(SceneObject& canvas, Script& script) {
    const LoadingOverlay loading = AddLoadingOverlay(canvas);
    script.loadingImage = loading.root;
    script.loadingRing = loading.ring;

    // A child of the loading overlay with its own active flag, so the overlay can appear without
    // these words.
    SceneObject& card =
        AddPanel(loading.root, "Simulation", {Fixed(840), At(0.8F, 200)}, Row(kMargin, {48, 0}));
    AddImage(card, "Picture", skins::Badge("bat-and-ball", kGoldTone), Square(132)).motion = motions::Pulse();
    AddText(card, "Words", "The play-off is under way", kHeading);
    card.SetActive(false);
    script.SimImage = card;
}

} // namespace

void BuildBetweenMenu() {
    const SceneObject& camera = AddCamera();
    ui::Canvas& screen = AddCanvas("BetweenMenu");
    AddMenuSounds(screen);
    SceneObject& canvas = screen.Object();
    auto& script = canvas.Add<Script>();
    script.grass = art::BuildVenue(kArenaNightVenue).grass;

    between::AddTables(canvas, script);
    between::AddBrackets(canvas, script);
    between::AddKnockedOutNotice(canvas, script);
    between::AddCeremony(canvas, script, camera);
    AddHeader(canvas, script);
    AddBatOrBowl(canvas, script);
    AddLoading(canvas, script);
    AddSavingAlert(canvas);
}

} // namespace dm::scenes
