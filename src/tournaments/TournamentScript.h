#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"
#include "state/CupMode.h"
#include "tournaments/TeamLabel.h"

#include <vector>

namespace dm {

class MainMenuScript;

/// The menu's cup chooser: turns the carousel, and sets up a new cup once the player's side is known.
class TournamentScript : public Component {
public:
    static constexpr const char* kTag = "TournTag";

    void TournSelectForward();
    void TournSelectBack();
    /// Makes the cup that the carousel shows the chosen one.
    void ShowCup();
    /// Chooses the league, if it is unlocked.
    void APLSelect();

    /// Draws up the world trophy's pools round the player's side, and shows them.
    void WorldT20Pools();

    // Each starts its cup from whole tables, however often it is called, and opens the bat-or-bowl choice.
    void WorldT20();
    void Top8();
    void RuleThemAll();
    void Series();
    void APL();

    std::vector<TeamLabel> pATeams;
    std::vector<TeamLabel> pBTeams;
    Ref<ui::Image> tournImg;
    Sprite wImage, tImage, rImage, sImage;
    Ref<ui::Text> cupText;
    Ref<ui::Text> cupFormat;
    Ref<ui::Text> teamLvltext;
    Ref<ui::Text> teamLvldiscript;

private:
    void Start() override;

    void TurnCarousel(int steps);
    static void EnterTable(const TeamList& table);
    void OpenFirstMatch(CupMode mode);

    int cupMode = 0; ///< The carousel's position.
    Ref<MainMenuScript> menuScript;
};

} // namespace dm
