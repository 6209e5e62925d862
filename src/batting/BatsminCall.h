#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace dm {

namespace ui {
class Image;
}

/// Shows the non-striker's call for two seconds.
class BatsminCall : public Component {
public:
    Ref<ui::Image> callImg;
    Sprite yes;
    Sprite no;

    void StartYes();
    void StartNo();

private:
    void Start() override;
    Routine Show(Sprite call);
};

} // namespace dm
