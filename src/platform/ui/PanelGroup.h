#pragma once

#include "platform/ui/Widget.h"

namespace dm::ui {

/// Fades an object with its children. At an alpha of 0 or below they are neither drawn nor touched.
class PanelGroup : public Widget {
public:
    float alpha = 1;
    /// Off while the panel is on its way out or another slides in over it, so that a quick second tap cannot
    /// act on what the player is leaving.
    bool answers = true;

    void Affect(Surface& surface) const override {
        surface.tint.a *= Clamp01(alpha);
        surface.inert = surface.inert || !answers;
    }
};

} // namespace dm::ui
