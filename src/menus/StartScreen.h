#pragma once

#include "platform/Platform.h"

namespace dm {

namespace ui {
class Button;
class Text;
} // namespace ui

/// The card before each innings: the sides, the ground and the kind of match. Once the scene has settled
/// behind it, it stops time until the player goes on.
class StartScreen : public Component {
public:
    Ref<ui::Text> teamA; ///< the player's side
    Ref<ui::Text> teamB;
    Ref<ui::Text> teamALvl;
    Ref<ui::Text> teamBLvl;
    Ref<ui::Text> venue;
    Ref<ui::Text> gameType;
    Ref<ui::Text> DifficultyType;
    Ref<ui::Text> DifficultyText;
    Ref<ui::Button> startGame;
    Ref<ui::Text> startGameText;
    Ref<SceneObject> startScreen;

    void Play();

private:
    void Start() override;

    void ShowSides();
    Routine MatchStartScreen();
};

} // namespace dm
