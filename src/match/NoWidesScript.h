#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// A zone after which a delivery can no longer be called wide.
class NoWidesScript : public Component {
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
