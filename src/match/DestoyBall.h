#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// The wall round the ground, which ends the play of a ball that flies or runs that far.
class DestoyBall : public Component {
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
