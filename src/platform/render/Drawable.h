#pragma once

#include "platform/scene/Component.h"

namespace dm {

struct DrawList;

/// A component that adds to the 3D picture, once for each drawn frame while it is enabled and active, after
/// every `BeforeDraw`.
class Drawable : public Component {
public:
    virtual void Draw(DrawList& list) = 0;
    /// Called, even when hidden, before a scene's first frame: whatever is added to `list` is loaded but not
    /// drawn, so that showing it later causes no hitch.
    virtual void Preload(DrawList& /*list*/) {}
};

} // namespace dm
