#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// A net under the ground, which ends the play of a ball that has got through.
class BaseKillBox : public Component {
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
