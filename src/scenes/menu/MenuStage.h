#pragma once

#include "menus/MenuPanels.h"
#include "scenes/kit/Kit.h"

namespace dm::scenes {

/// What the builders of the menu's screens share. They run back to front, so a deeper screen lies on top.
struct MenuStage {
    SceneObject& screens; ///< The parent of every panel and overlay.
    MainMenuScript& menu;
    TipsAndSettingsScript& tips;
    UiAudioScript& audio;
};

/// Makes a screen that panel of the menu: closed at first, and slid and faded by the menu.
void AttachPanel(MainMenuScript& menu, const MenuPanel& panel, const Screen& screen);
/// A new screen as that panel. Its back button is still to be bound.
Screen AddMenuPanel(const MenuStage& stage, const MenuPanel& panel, std::string name, std::string title);
/// A count after an emblem, at the right of a screen's header.
ui::Text& AddHeaderCount(const Screen& screen, Sprite emblem);

// One file each.
void AddMainPanel(const MenuStage& stage);
void AddStatisticsPanel(const MenuStage& stage);
void AddChallengesPanel(const MenuStage& stage);
void AddTwoTeamsPanel(const MenuStage& stage);
/// The carousel and the league's panel.
void AddCupChoosers(const MenuStage& stage);
/// The panels that follow them, and the offer to resume.
void AddCupSetUp(const MenuStage& stage);
void AddVenuePanel(const MenuStage& stage);
void AddBackyardPanel(const MenuStage& stage);
void AddServiceScreens(const MenuStage& stage);
void AddSettings(const MenuStage& stage);
void AddTips(const MenuStage& stage);
/// The message panel, the cloud's alert and the saving alert.
void AddMessages(const MenuStage& stage);
/// The alert of a save that failed or a save file that could not be read, on top of what `parent` holds. The
/// between-matches screen has it too.
void AddSavingAlert(SceneObject& parent);

} // namespace dm::scenes
