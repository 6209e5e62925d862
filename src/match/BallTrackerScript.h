#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace dm {

/// Follows whichever ball is in play, for cameras and fielders to look at. It stays low under a skied ball.
class BallTrackerScript : public Component {
public:
    Vec3 ballTrackerPos{0};

    /// `position`, no higher than an onlooker cares to look.
    static Vec3 Lowered(Vec3 position);

private:
    void Start() override;
    void LateUpdate() override;
};

} // namespace dm
