#pragma once

#include "match/BackyardRules.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace dm {

namespace ui {
class Image;
}

/// Chooses the two pictures with which the result pop-up announces a backyard rule.
class RulePictures : public Component {
public:
    Ref<ui::Image> ruleAImg;
    Ref<ui::Image> rulesBImg;
    Sprite minus1UI, minus2UI, minus4UI;
    Sprite plus1UI, plus2UI;
    Sprite oneMoreDUI, twoLessDUI, treeLessDUI;
    Sprite blank;

    void Show(backyard::Picture first, backyard::Picture second = backyard::Picture::Blank);

private:
    const Sprite& SpriteOf(backyard::Picture picture) const;
};

} // namespace dm
