#pragma once

#include "bowling/SwipeBowling.h"

namespace dm {

/// The player's one over at the bottles, with no batsman, field or bowler's figure.
class PlayerMiniGameBowling : public SwipeBowling {
public:
    PlayerMiniGameBowling();

    TargetAreas AreasFor(float bend) const override;

private:
    void SartBowling() override;
    OverPlan ChooseBowler() const override;
    void PrepareBall() override;
};

} // namespace dm
