#pragma once

#include "platform/scene/Fading.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace dm::ui {

/// A picture, or with no sprite a plain rectangle. Its enabled flag shows and hides it, but not its children.
class Image : public Widget, public Fading {
public:
    /// The way in which the picture grows as `fill` rises.
    enum class FillMode { Rightwards, Upwards, Clockwise };

    explicit Image(Sprite sprite = {}, Color color = kWhite) : sprite(std::move(sprite)), color(color) {}

    Sprite sprite;
    Sprite greyedSprite;            ///< shown instead inside a control that is not interactable
    std::vector<Sprite> repertoire; ///< what else it may be given to show; see `Canvas::rehearsed`
    Color color;                    ///< multiplies the picture
    int cell = 0;                   ///< of an atlas
    float fill = 1;                 ///< the share of the picture that is drawn
    FillMode fillMode = FillMode::Rightwards;

    /// Enables the image with that picture.
    void Show(Sprite picture);
    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }

    void Draw(Painter& painter, const Surface& surface) override;
    void Rehearse(Painter& painter, const Surface& surface) override;
};

} // namespace dm::ui
