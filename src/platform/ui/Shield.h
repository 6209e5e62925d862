#pragma once

#include "platform/ui/Widget.h"

namespace dm::ui {

/// Keeps touches in its box from the widgets and the world behind it.
class Shield : public Widget {
public:
    explicit Shield(bool opaque = false) : opaque(opaque) {}

    /// Nothing shows through the object, so while it fills the screen nothing behind it is drawn.
    bool opaque;

    bool TakesTouches() const override { return true; }
};

} // namespace dm::ui
