/*
 * Describes each sliding panel as a row of pointers to members, so that one set of methods in
 * MainMenuScript can open, close and fade them all. The rows hold no state: a method applies them
 * to the menu object to reach the real parts. They are constants that last for the whole program,
 * which lets the hiding coroutine keep a pointer to its row across frames.
 */
#pragma once

#include "menus/MainMenuScript.h"

namespace dm {

/// One of the menu's sliding panels: where `MainMenuScript` keeps its parts, and how it is opened.
struct MenuPanel {
    Ref<SceneObject> MainMenuScript::*object;
    Ref<ui::PanelGroup> MainMenuScript::*group;
    Ref<PropAnimator> MainMenuScript::*controller;
    // True while the panel is open, although the members it points to have names ending in Hidden.
    bool MainMenuScript::*isOpen;
    // Names the hiding routine so that it can be stopped. It must differ from panel to panel, or
    // opening one would stop another's fade.
    const char* hideRoutine;
    const char* parameter; ///< Of the controller.
    // Must match the controller's own sense of the parameter. With the wrong value, SetOpen would
    // play closing for opening.
    bool openValue = true; ///< Of that parameter.
};

namespace panels {

using M = MainMenuScript;

// clang-format off
inline constexpr MenuPanel kCarousel{&M::tornSelect, &M::canvasGroupTorn, &M::TornController,
                                     &M::tornHidden, "HideTornSelect", "TornMenuHide"};
inline constexpr MenuPanel kLeague{&M::aplSelect, &M::canvasGroupAPL, &M::APLController,
                                   &M::aplHidden, "HideAPLSelect", "APLMenuHide"};
inline constexpr MenuPanel kStatistics{&M::statsSelect, &M::canvasGroupStats, &M::StatsController,
                                       &M::statsHidden, "HideStatsSelect", "StatsMenuHide"};
inline constexpr MenuPanel kChallenges{&M::MiniPanel, &M::canvasGroupMini, &M::MiniController,
                                       &M::miniHidden, "HideMiniMenu", "MiniMenuHide"};
// Opens on false: SetOpen(true) writes false to TeamsMenuHide. The single-team and innings panels
// work the same way.
inline constexpr MenuPanel kTwoTeams{&M::teamsSelect, &M::canvasGroupTeams, &M::TeamsPanel,
                                     &M::teamsHidden, "HideTeamsMenu", "TeamsMenuHide", false};
inline constexpr MenuPanel kOneTeam{&M::teamsSingleSelect, &M::canvasGroupSTeams, &M::TeamsPanelSingle,
                                    &M::teamsSingleHidden, "HideTeamsSingleMenu", "TeamsSingleMenuHide", false};
inline constexpr MenuPanel kVenue{&M::venueSelect, &M::canvasGroupVenue, &M::VenueController,
                                  &M::venueHidden, "HideVenueMenu", "VenueMenuHide"};
inline constexpr MenuPanel kSeries{&M::SeriesPanel, &M::canvasGroupSeriesOp, &M::SeriesController,
                                   &M::seriesHidden, "HideSeriesMenu", "SeriesMenuHide"};
inline constexpr MenuPanel kPools{&M::TournPools, &M::canvasGroupGroup, &M::TornPoolController,
                                  &M::poolHidden, "HideTournPoolSelect", "TpoolHidden"};
inline constexpr MenuPanel kInnings{&M::BowlingOptionPanel, &M::canvasGroupBowlingOption,
                                    &M::BowlingOptionController, &M::BowlingOptionHidden,
                                    "HideBowlingOption", "BowlingOptionHide", false};
// clang-format on

} // namespace panels
} // namespace dm
