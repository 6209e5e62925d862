#pragma once

#include "platform/ui/Widget.h"

namespace dm::ui {

/// Fades an object with its children. At an alpha of 0 or below they are neither drawn nor touched.
class PanelGroup : public Widget {
public:
    float alpha = 1;

    void Affect(Surface& surface) const override { surface.tint.a *= Clamp01(alpha); }
};

} // namespace dm::ui
