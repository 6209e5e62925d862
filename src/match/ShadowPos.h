#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace dm {

class Marker;

/// The ball's shadow on the ground.
class ShadowPos : public Component {
public:
    /// Where it waits, unseen, while there is no ball.
    static constexpr Vec3 kParked{0, 0.004F, 10.2F};

    Vec3 shadowPosition = kParked;
    Ref<Marker> blob;

private:
    void BeforeDraw() override;
};

} // namespace dm
