#pragma once

#include "platform/animation/Pose.h"
#include "platform/scene/Component.h"

namespace dm {

/// A component that changes a figure's blended pose before it is solved; list it in Figure::adjusters. It is
/// called only for frames that are drawn, and only while enabled, so it must decide nothing about play.
class PoseAdjuster : public Component {
public:
    /// `pose` is in the space of the figure's object, and already mirrored if the figure is.
    virtual void Adjust(Pose& pose) = 0;
};

} // namespace dm
