#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace dm {

/// Marks where a chasing fielder expects the ball to be.
class BallPrediction : public Component {
public:
    Vec3 ballPredicPos{0};

private:
    void Start() override;
    void LateUpdate() override;
};

} // namespace dm
