#pragma once

#include "platform/scene/Component.h"

namespace dm {

namespace ui {
class Text;
}

/// Fills the menu's statistics panel with the career's figures when the panel is first shown.
class StatsManager : public Component {
public:
    void CheckStats();

    Ref<ui::Text> bestBatsminText;
    Ref<ui::Text> bestScoreText;
    Ref<ui::Text> winsText;
    Ref<ui::Text> losesText;
    Ref<ui::Text> DucksText;
    Ref<ui::Text> CupsText;
    Ref<ui::Text> SeriesWins;
    Ref<ui::Text> Draws;
    Ref<ui::Text> fifties;
    Ref<ui::Text> Hundreds;
    Ref<ui::Text> BestTotal;
    Ref<ui::Text> BestTotalText; ///< The side that made the best total.
    Ref<ui::Text> BowlerNameText;
    Ref<ui::Text> BowlerWicketsText; ///< The best figures, as "5/23".
    Ref<ui::Text> HatTricks;
    Ref<ui::Text> Fivers;
    Ref<ui::Text> Maidens;

private:
    void Start() override { CheckStats(); }
};

} // namespace dm
