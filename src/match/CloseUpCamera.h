#pragma once

#include "platform/scene/Component.h"

namespace dm {

class Camera;

/// Keeps the camera on its object a few metres in front of a batsman, between him and the middle of the
/// pitch.
class CloseUpCamera : public Component {
public:
    Ref<Camera> camera;
    Ref<SceneObject> subject;

private:
    void BeforeDraw() override;
};

} // namespace dm
