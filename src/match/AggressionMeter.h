#pragma once

#include "platform/scene/Component.h"

namespace dm {

namespace ui {
class Image;
class Slider;
} // namespace ui

/// Shows the striker's aggression, coloured by how well power batting works at that value.
class AggressionMeter : public Component {
public:
    Ref<ui::Slider> slider;
    Ref<ui::Image> fill;

    void Show(int aggression);
};

} // namespace dm
