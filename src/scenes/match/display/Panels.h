#pragma once

#include "match/EventManager.h"
#include "match/UIScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/match/MatchStage.h"
#include "scenes/match/MatchWidgets.h"

// The pieces of a match's interface. Each adds itself to the canvas, over those before it.
namespace dm::scenes::display {

/// The interface under construction.
struct Display {
    const MatchStage& stage;
    SceneObject& canvas; ///< or the layer of it that is being filled
    UIScript& script;
    MatchWidgets& widgets;

    bool PlayerBats() const { return stage.kind == MatchKind::Batting; }
    bool IsBottles() const { return stage.kind == MatchKind::Bottles; }
};

inline constexpr float kNamesBarHeight = 84;
/// From the bottom of the screen up to the play controls.
inline constexpr float kControlsBottom = kNamesBarHeight + theme::kMatchMargin;
inline constexpr float kSpeedBarHeight = 76;
/// From the bottom of the screen up to what stands over a bowler's speed bar.
inline constexpr float kAboveSpeedBar = kControlsBottom + kSpeedBarHeight + 16;
inline constexpr float kPowerSize = 216;
/// The width that the power button leaves to the other controls on an upright screen.
inline constexpr float kControlsWidth = 792;

void AddScoreBar(const Display& display);
/// Also makes `cpPanel`, in which later pieces put what has to make way for a cut scene.
void AddPowerControls(const Display& display);
void AddDeliveryIndicator(const Display& display);
void AddTimingGauge(const Display& display);
void AddBowlingControls(const Display& display);
void AddRunPanel(const Display& display);
void AddSwipeGuide(const Display& display);
void AddPopUps(const Display& display);
void AddNewBatsmanCard(const Display& display);
void AddRadar(const Display& display);
void AddTransition(const Display& display);
void AddSideMenu(const Display& display);
void AddInningsBreak(const Display& display);
void AddResultPanel(const Display& display);
void AddPreMatchCard(const Display& display);

/// Eleven rows of names and scores that fill a column's free room.
SceneObject& AddScoreSheet(SceneObject& parent, ScoreSheet& sheet);
/// In a square place.
void AddTeamBadge(SceneObject& parent, int teamNumber, Place place);

} // namespace dm::scenes::display
