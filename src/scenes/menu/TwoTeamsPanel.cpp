/*
 * Builds the panel where both teams are picked: a shared pair of tabs, a side for the player and
 * one for the computer, then the match options and the button onwards. `AddSide` makes two lists
 * for its side and returns them, and the panel stores all four in the menu.
 */
#include "scenes/menu/MenuStage.h"
#include "scenes/menu/TeamPickers.h"
#include "state/TeamNumbers.h"

namespace dm::scenes {
namespace {

using namespace theme;
using M = MainMenuScript;

struct Lists {
    SceneObject& nations;
    SceneObject& league;
};

// Both grids go into the same holder, one over the other, so only one of them is meant to show at
// a time. The caption takes the top 52 units and the lists start at 60.
Lists AddSide(SceneObject& column, M& menu, Side side) {
    const bool player = side == Side::Player;
    SceneObject& holder = AddBox(column, player ? "Player" : "Computer");
    AddText(holder, "Caption", player ? "Your team" : "Opposition", kName.Sized(54).Colored(kGoldText).Left(),
            {Stretch(6), Top(0, 52)});
    SceneObject& lists = AddBox(holder, "Lists", {Stretch(), Stretch(60, 0)});
    return {AddTeamGrid(lists, "Nations", menu, side, 1, kAllStarsTeam, 5),
            AddTeamGrid(lists, "League", menu, side, kFirstLeagueTeam, kTeamCount, 4)};
}

void AddOptions(SceneObject& column, M& menu) {
    SceneObject& row = AddBox(column, "Options", Tall(176), Row(48));
    AddOversRow(row, menu);
    const auto practice = AddSetting(row, "Practice", "Practice", {"Off", "On"});
    menu.practiceOff = practice[0]->OnChosen(menu, &M::NotPractice);
    menu.practiceOn = practice[1]->OnChosen(menu, &M::IsPractice);
    // Takes the last child because `AddSetting` gives back its choices, not its holder. Nothing
    // may be added to the row between the two calls.
    menu.practiceToggle = row.Children().back();
    FrameOf(*menu.practiceToggle).place.x = Fixed(380);
}

} // namespace

void AddTwoTeamsPanel(const MenuStage& stage) {
    M& menu = stage.menu;
    const Screen screen = AddMenuPanel(stage, panels::kTwoTeams, "Teams", "Pick the teams");
    screen.back.OnPress(menu, &M::LeaveTeams);

    const auto tabs = AddChoices(screen.content, "Tabs", {"International", "APL"}, Tall(kTouchSize));
    menu.nationalTab = tabs[0]->OnChosen(menu, &M::NationalTeams);
    menu.leagueTab = tabs[1]->OnChosen(menu, &M::APLTeams);
    const Lists mine = AddSide(screen.content, menu, Side::Player);
    const Lists theirs = AddSide(screen.content, menu, Side::Computer);
    menu.PlayerNAT = mine.nations;
    menu.PlayerAPL = mine.league;
    menu.CpuNAT = theirs.nations;
    menu.CpuAPL = theirs.league;

    AddOptions(screen.content, menu);
    AddMainButton(screen.content, "Next", "Next", Tall(kButtonHeight)).OnPress(menu, &M::SeriesOrVenue);
}

} // namespace dm::scenes
