#pragma once

#include "menus/InningsChoice.h"
#include "scenes/kit/Kit.h"

namespace dm::scenes {

/// The screen "Innings": the two sides at their ground, the choice to bat, bowl or do both, and the toss. Its
/// back and start buttons are still to be bound.
struct InningsScreen {
    Screen screen;
    InningsChoice& choice;
    ui::Button& start;
    // Two lines at the head of the toss panel, empty unless the caller fills them.
    ui::Text& pitchName;
    ui::Text& pitchInfo;
};
InningsScreen AddInningsScreen(SceneObject& parent);

} // namespace dm::scenes
