#pragma once

#include "platform/render/Overlay.h"
#include "platform/ui/Control.h"

#include <functional>

namespace dm::ui {

/// The root of a tree of widgets, as large as the screen. Of several, the higher `paintOrder` lies on top.
class Canvas : public Overlay {
public:
    /// Sounds its controls; without it they are silent.
    std::function<void(Cue cue)> playCue;

    void Paint(Painter& painter) override;
    bool HidesWorld() const override;

private:
    void Wake() override;
};

} // namespace dm::ui
