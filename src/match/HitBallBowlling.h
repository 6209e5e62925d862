#pragma once

#include "match/StruckBall.h"

namespace dm {

/// The struck or thrown ball while the player bowls.
class HitBallBowlling : public StruckBall {
public:
    HitBallBowlling();

private:
    bool CanScoreBoundary() const override;
};

} // namespace dm
