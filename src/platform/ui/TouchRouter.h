#pragma once

#include "platform/scene/Ref.h"

#include <vector>

namespace dm {
struct Touch;
}

namespace dm::ui {

class Control;

/// Gives each touch to the frontmost widget under its start, for as long as the touch lasts.
class TouchRouter {
public:
    /// Marks the touches that widgets have taken, and works their controls.
    void Route(std::vector<Touch>& touches);

private:
    struct Hold {
        int finger;
        Ref<Control> control;
    };

    void Begin(Touch& touch);
    void Follow(const Touch& touch);

    std::vector<Hold> holds;
};

} // namespace dm::ui
