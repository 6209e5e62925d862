#pragma once

#include "platform/scene/Component.h"
#include "tournaments/TeamLabel.h"

#include <array>

namespace dm {

class PropAnimator;
namespace ui {
class Button;
class Toggle;
} // namespace ui

/// The last step before a match, in the menu and between a cup's matches: bat only, bowl only, or both after
/// a toss. It writes the innings flags of `GameManager`.
class InningsChoice : public Component {
public:
    static constexpr int kBatOnly = 0;
    static constexpr int kBatAndBowl = 1;
    static constexpr int kBowlOnly = 2;

    /// Shows the match that is set up, with batting only chosen.
    void Open();
    /// Takes one of the three choices, and gives up any toss that is in the air.
    void SetIfBowling(int lenght);
    /// The choice of a player who has won the toss: 0 bats first, anything else bowls first.
    void TossDecision(int length);
    void CancelToss();

    TeamLabel home;
    TeamLabel away;
    Ref<ui::Image> groundPicture; ///< Its cell is the venue.
    Ref<ui::Text> fixture;

    std::array<Ref<ui::Toggle>, 3> choices;
    Ref<SceneObject> batOnlyNote;
    Ref<SceneObject> bowlOnlyNote;
    Ref<SceneObject> TossPanel;
    Ref<PropAnimator> coin; ///< Flies while "Tossed" is set.
    Ref<ui::Text> tossResult;
    Ref<ui::Text> tossNote;
    Ref<ui::Toggle> batFirst;
    Ref<ui::Toggle> bowlFirst;
    Ref<ui::Button> startGame;

private:
    Routine CoinToss();
    void AllowDecision(bool allow);
};

} // namespace dm
