#pragma once

#include "platform/scene/Component.h"

namespace dm {

class Camera;

/// Keeps the camera on its object a few metres down the pitch from a batsman, wherever he has ended up.
class CloseUpCamera : public Component {
public:
    Ref<Camera> camera;
    Ref<SceneObject> subject;

private:
    void BeforeDraw() override;
};

} // namespace dm
