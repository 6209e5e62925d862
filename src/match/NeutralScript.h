#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// Tells the fielding side that the batsman has timed a shot.
class NeutralScript : public Component {
public:
    static inline Event shotIsMade;

    void callDeleShotMade() const { shotIsMade.Raise(); }
};

} // namespace dm
