#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// The computer batsman's body. A delivery that hits it knocks him over and earns the bowler points.
class BBWscript : public Component {
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
