#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// Turns the trophies about the world's vertical axis as the first finger drags sideways.
class TrophyViewer : public Component {
public:
    Ref<SceneObject> Trophys;
    float rotationRate = 10; ///< Degrees for each pixel of the drag.

private:
    void FrameUpdate() override;
};

} // namespace dm
