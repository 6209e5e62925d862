#pragma once

#include "platform/ui/Control.h"

#include <functional>

namespace dm::ui {

/// An unseen area that reports the movement of a finger that came down on it.
class DragArea : public Control {
public:
    /// Gets screen pixels since the last tick, with y up.
    std::function<void(Vec2 movement)> onDrag;

    void Affect(Surface& /*surface*/) const override {}

private:
    void Dragged(Vec2 movement) override {
        if (onDrag) onDrag(movement);
    }
};

} // namespace dm::ui
