#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace dm {

namespace ui {
class Image;
}

/// Shows the non-striker's call for two seconds.
class BatsminCall : public Component {
public:
    Ref<ui::Image> callImg;
    Texture yes;
    Texture no;

    void StartYes();
    void StartNo();

private:
    void Start() override;
    Routine Show(Texture call);
};

} // namespace dm
