#pragma once

#include "match/BackyardRules.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace dm {

namespace ui {
class Image;
}

/// Chooses the two pictures with which the result pop-up announces a backyard rule.
class RulePictures : public Component {
public:
    Ref<ui::Image> ruleAImg;
    Ref<ui::Image> rulesBImg;
    Texture minus1UI, minus2UI, minus4UI, minus6UI;
    Texture plus1UI, plus2UI;
    Texture oneMoreDUI, twoLessDUI, treeLessDUI;
    Texture blank;

    void Show(backyard::Picture first, backyard::Picture second = backyard::Picture::Blank);

private:
    const Texture& SpriteOf(backyard::Picture picture) const;
};

} // namespace dm
