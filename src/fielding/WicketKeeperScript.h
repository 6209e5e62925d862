#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// The zone before the keeper that takes a delivery which nobody played, and goes on to the next one.
class WicketKeeperScript : public Component {
private:
    void ZoneEnter(Collider& other) override;
    Routine Wait();
};

} // namespace dm
