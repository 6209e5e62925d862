#pragma once

#include "platform/scene/Component.h"

namespace dm {

class Camera;
class PropAnimator;

/// The two events of the transition overlay: back to the match camera behind the wipe, then the wipe's end.
class TransOffScript : public Component {
public:
    Ref<PropAnimator> TransAnimComp;
    Ref<PropAnimator> LogoAnimComp;
    Ref<SceneObject> TransPanel;
    Ref<Camera> MainCam;
    Ref<Camera> CamTwo;
    Ref<Camera> CamThree;
    Ref<SceneObject> CSBatsmin;

    void ResetCams();
    void TransOff();
};

} // namespace dm
