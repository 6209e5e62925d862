#pragma once

#include "menus/MainMenuScript.h"
#include "scenes/kit/Kit.h"

// The parts that the two panels for picking teams share. Their toggles are bound to the menu, which lights
// the chosen ones whenever such a panel opens.
namespace dm::scenes {

enum class Side { Player, Computer };

/// Teams `first` to `last`, each a badge over its name, in a grid that fills `parent`. A toggle is named as
/// its team is: "INDIA".
SceneObject& AddTeamGrid(SceneObject& parent, std::string name, MainMenuScript& menu, Side side, int first,
                         int last, int columns);
/// A captioned row of toggles named "5", "10" and "20", for a column or a row.
SceneObject& AddOversRow(SceneObject& parent, MainMenuScript& menu);

} // namespace dm::scenes
