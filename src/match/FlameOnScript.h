#pragma once

#include "platform/scene/Component.h"

namespace dm {

class PropAnimator;

/// One flame thrower beside the rope. It burns for a few seconds at each boundary.
class FlameOnScript : public Component {
public:
    Ref<PropAnimator> BoundryAnimComp;

private:
    void Enable() override;
    void StartFlames();
    Routine Flames();
};

} // namespace dm
