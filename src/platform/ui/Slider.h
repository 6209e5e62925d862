#pragma once

#include "platform/ui/Widget.h"

namespace dm::ui {

class Image;

/// A gauge that shows a value by a fill, a handle or both. Disabling it hides it with its children.
class Slider : public Widget {
public:
    float minimum = 0;
    float maximum = 1;
    Ref<Image> fill;       ///< drawn as far as the value
    Ref<Frame> handle;     ///< carried across its parent
    bool vertical = false; ///< the handle rises instead of moving right
    bool reversed = false; ///< the maximum is at the start

    /// Within the range, whatever was set.
    float Value() const { return Clamp(value, minimum, maximum); }
    void SetValue(float newValue) { value = newValue; }
    void SetRange(float low, float high);
    /// How far along the gauge a value lies, 0 to 1.
    float FractionOf(float amount) const;

    void Affect(Surface& surface) const override;

private:
    void BeforeDraw() override;

    float value = 0;
};

} // namespace dm::ui
