#pragma once

#include "match/DeliveredBall.h"

namespace dm {

class ShotAnimationsAll;

/// The computer's delivery to the player.
class Ball : public DeliveredBall {
public:
    Ball();

private:
    void Start() override;
    void FrameUpdate() override;

    Ref<ShotAnimationsAll> shotAnim;
};

} // namespace dm
