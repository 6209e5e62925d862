/*
 * Sets the two rule images to the sprites that belong to the given picture codes.
 */
#include "match/RulePictures.h"

#include "platform/ui/Image.h"

namespace dm {

void RulePictures::Show(backyard::Picture first, backyard::Picture second) {
    ruleAImg->sprite = SpriteOf(first);
    rulesBImg->sprite = SpriteOf(second);
}

const Sprite& RulePictures::SpriteOf(backyard::Picture picture) const {
    using enum backyard::Picture;
    switch (picture) {
    case Minus1: return minus1UI;
    case Minus2: return minus2UI;
    case Minus4: return minus4UI;
    case Plus1: return plus1UI;
    case Plus2: return plus2UI;
    case OneMore: return oneMoreDUI;
    case TwoLess: return twoLessDUI;
    case ThreeLess: return treeLessDUI;
    case Blank: break;
    }
    // `Blank` and values outside the enum both end here, so an image's earlier sprite is replaced
    // even when there is nothing to announce.
    return blank;
}

} // namespace dm
