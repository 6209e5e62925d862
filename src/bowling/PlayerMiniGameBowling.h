#pragma once

#include "bowling/SwipeBowling.h"

namespace dm {

/// The player's one over at the bottles, with no batsman, field or bowler's figure.
class PlayerMiniGameBowling : public SwipeBowling {
public:
    PlayerMiniGameBowling();

    TargetAreas AreasFor(float bend) const override;

private:
    void BeginInnings() override;
    OverPlan ChooseOver() override;
    void PrepareBall() override;
};

} // namespace dm
