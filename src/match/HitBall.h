#pragma once

#include "match/StruckBall.h"

namespace dm {

class FollowCamera;

/// The struck or thrown ball while the player bats.
class HitBall : public StruckBall {
public:
    HitBall();

private:
    void Start() override;
    void FrameUpdate() override;

    Ref<FollowCamera> camera;
};

} // namespace dm
