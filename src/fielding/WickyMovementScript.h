#pragma once

#include "fielding/PlacedFielder.h"

namespace dm {

/// The wicket-keeper's root. He never dives and is never sent after a ball; when the batsmen run he comes up
/// to his stumps for the throw.
class WickyMovementScript : public PlacedFielder {
public:
    WickyMovementScript();

    void StartReturnRotate() override;
    void StopStumping() override;

private:
    void Enable() override;
    void LookAtBall() override;

    void StumpsCover();
    Routine StumpsCoverPos();
    Routine BallWatch();
    Routine ReturnRotate();
};

} // namespace dm
