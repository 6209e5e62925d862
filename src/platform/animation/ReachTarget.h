#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// Marks its object as something that hands reach for, and says how long such a reach takes.
class ReachTarget : public Component {
public:
    float arriveSeconds = 0.1F;
    float holdSeconds = 0.12F;
    float returnSeconds = 0.3F;
};

} // namespace dm
