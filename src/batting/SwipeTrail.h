#pragma once

#include "platform/Platform.h"

namespace dm {

class Camera;

/// Keeps its object, which draws a trail, under the player's finger.
class SwipeTrail : public Component {
private:
    void Start() override;
    void FrameUpdate() override;

    Ref<Camera> camera;
};

} // namespace dm
