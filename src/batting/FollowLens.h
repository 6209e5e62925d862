#pragma once

#include "platform/Platform.h"

namespace dm {

class BallTrackerScript;
class Camera;
class FollowCamera;

/// Frames the picture of a following camera as a cameraman would: it keeps up with the ball, and zooms in on
/// it and the fielders in the deep. Play depends on the camera's own turn, so this changes only what is
/// drawn.
class FollowLens : public Component {
public:
    Ref<FollowCamera> follower;
    Ref<BallTrackerScript> tracker;

private:
    void BeforeDraw() override;

    void Frame(Camera& camera, float elapsed);

    Quat aim = kNoRotation; ///< Trails the ball a little, so that a bounce does not shake the picture.
    float hold = 0;         ///< From 0, looking where the camera does, to 1, looking along `aim`.
    double lastDrawn = 0;
};

} // namespace dm
