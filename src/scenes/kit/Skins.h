#pragma once

#include "platform/ui/Sprite.h"
#include "scenes/kit/Theme.h"

#include <string>
#include <vector>

// The shapes that widgets wear. Those without a colour of their own are white, for an image to tint.
namespace dm::skins {

/// A white icon of assets/ui/icons.
Sprite Icon(const std::string& name);

Sprite Rounded(float radius = theme::kRadius);
/// Round at both ends, in a box of that height.
Sprite Pill(float height);
Sprite Disc();
Sprite Ring(float thickness);
/// A plate that leans to the right.
Sprite Slanted();
/// Runs from one colour at the top to another at the bottom.
Sprite Gradient(Color top, Color bottom);

/// The bordered navy panel.
Sprite Panel();
Sprite ButtonFace(const theme::Tone& tone);
Sprite RoundFace(const theme::Tone& tone);
Sprite Banner(const theme::Tone& tone);
/// An icon on a disc with an ink rim.
Sprite Badge(const std::string& icon, const theme::Tone& tone);

/// A part of a composed picture: a tinted sprite, or words if there are any.
struct Layer {
    ui::Place place{};
    Sprite sprite{};
    Color color = kWhite;
    std::string words{};
    ui::TextStyle style{};
};

/// Layers, back to front, laid out in a box of `designSize` and scaled as one picture.
Sprite Composed(const std::string& name, Vec2 designSize, std::vector<Layer> layers);

} // namespace dm::skins
