#pragma once

#include "platform/scene/Component.h"

namespace dm {

class Painter;

/// A component that paints flat on the screen, once for each drawn frame while it is enabled and active.
class Overlay : public Component {
public:
    /// Higher orders paint later. The 3D picture lies under order 0 and over the negative ones.
    int paintOrder = 0;

    virtual void Paint(Painter& painter) = 0;
    /// True while it covers the whole screen opaquely, which saves drawing the 3D picture under it.
    virtual bool HidesWorld() const { return false; }
};

} // namespace dm
