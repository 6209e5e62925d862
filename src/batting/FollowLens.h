#pragma once

#include "platform/Platform.h"

namespace dm {

class BallTrackerScript;
class Camera;
class FollowCamera;
class UmpireAnimScript;

/// Frames the main camera's picture as a cameraman would: it keeps up with a struck ball, zooms in on the
/// deep, and cuts to the umpire for his signals. Play depends on the camera's own turn, so this changes only
/// what is drawn.
class FollowLens : public Component {
public:
    Ref<FollowCamera> follower;
    Ref<BallTrackerScript> tracker;

private:
    void Start() override;
    void BeforeDraw() override;

    void FrameBall(Camera& camera, float elapsed);
    void FrameUmpire(Camera& camera) const;
    bool IsUmpireSignalling() const;

    Ref<UmpireAnimScript> umpire;
    Quat aim = kNoRotation; ///< Trails the ball a little, so that a bounce does not shake the picture.
    float hold = 0;         ///< From 0, looking where the camera does, to 1, looking along `aim`.
    double lastDrawn = 0;
};

} // namespace dm
