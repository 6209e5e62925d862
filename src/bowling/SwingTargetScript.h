#pragma once

#include "platform/Platform.h"

namespace dm {

/// What the computer batsman plays at. It follows the delivered ball, but only within a box that his current
/// stroke can reach, and drifts back up the pitch afterwards.
class SwingTargetScript : public Component {
public:
    Vec3 swingTrackerPos{0}; ///< The delivered ball's position, which it writes every frame.
    bool freeze = false;     ///< Set by the ball once it has met bat or pad.

    // The box, in world metres.
    float xClamp = -1.25F, xClampMax = 1.25F;
    float yClamp = 0.11F, yClampMax = 2.1F;
    float zClamp = -9.5F, zClampMax = -8;

    /// Stops following the ball and drifts back to rest.
    void startResetPos();
    /// Jumps to rest, ready to follow the next ball.
    void swingReady();

private:
    void Start() override;
    void LateUpdate() override;
    Routine resetPos();

    bool reseting = false;
};

} // namespace dm
