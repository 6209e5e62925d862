/*
 * Puts together the scene in which the game starts. The services and the scripts come first, then
 * the canvas with the title screen and sounds, and last the panels, which receive all of these
 * through one MenuStage. The builders fill fields of the scripts and bind buttons to them, so the
 * scripts have to be there before any panel.
 */
#include "scenes/menu/MenuScene.h"

#include "menus/TipsAndSettingsScript.h"
#include "platform/scene/Scene.h"
#include "scenes/menu/InningsScreen.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/menu/TitleScreen.h"
#include "state/ServicesInitializer.h"
#include "tournaments/TournamentScript.h"

namespace dm::scenes {
namespace {

// The shared innings screen comes with its back and start buttons unbound, so the menu's handlers
// are added here, along with the choice that the menu reads.
void AddInningsPanel(const MenuStage& stage) {
    const InningsScreen innings = AddInningsScreen(stage.screens);
    AttachPanel(stage.menu, panels::kInnings, innings.screen);
    innings.screen.back.OnPress(stage.menu, &MainMenuScript::LeaveBowlingOption);
    innings.start.OnPress(stage.menu, &MainMenuScript::LoadScene);
    stage.menu.inningsChoice = innings.choice;
}

} // namespace

void BuildMenuScene() {
    CreateObject("Services").Add<ServicesInitializer>();
    SceneObject& controller = CreateObject("MainMenu", MainMenuScript::kTag);
    auto& menu = controller.Add<MainMenuScript>();
    auto& tips = controller.Add<TipsAndSettingsScript>();
    menu.tournScript = CreateObject("Cups", TournamentScript::kTag).Add<TournamentScript>();

    ui::Canvas& canvas = AddCanvas("Menu");
    // A braced list is evaluated from left to right, so the title screen is built before the
    // sounds. It must also come before the next line, which passes the menu's loadingImage on to
    // the tips.
    const MenuStage stage{BuildTitleScreen(canvas, menu), menu, tips, AddMenuSounds(canvas)};
    tips.loadingImage = menu.loadingImage;

    // The order of these calls is the order of stacking: messages are added last so that they lie
    // over the other panels.
    AddMainPanel(stage);
    AddBackyardPanel(stage);
    AddStatisticsPanel(stage);
    AddChallengesPanel(stage);
    AddCupChoosers(stage);
    AddTwoTeamsPanel(stage);
    AddCupSetUp(stage);
    AddVenuePanel(stage);
    AddInningsPanel(stage);
    AddServiceScreens(stage);
    AddSettings(stage);
    AddTips(stage);
    AddMessages(stage);
}

} // namespace dm::scenes
