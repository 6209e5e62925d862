#pragma once

#include "match/ScoreSheet.h"
#include "platform/Platform.h"

namespace dm {

/// Fills the card of the innings break, and saves the game so that a cup can be resumed from there.
class BetweenInningsScript : public Component {
public:
    Ref<ui::Text> justBattedTeam;
    Ref<ui::Text> battingTeamScore;
    ScoreSheet scoreSheet;

    void StartSaveInnings();

private:
    void Start() override;

    void ScoreCard();
    static void SaveInnings();
};

} // namespace dm
