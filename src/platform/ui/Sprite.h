#pragma once

#include "platform/scene/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dm {

class Bitmap;
class Texture;

/// A cheap handle to an interface picture that is rasterised only when drawn, at its size on the screen.
class Sprite {
public:
    /// Paints exactly `pixels`; one unit of layout is `pixelsPerUnit` of them.
    using Rasteriser = std::function<Bitmap(glm::ivec2 pixels, float pixelsPerUnit)>;
    /// Gives the SVG elements that fill a box of that many units.
    using Outline = std::function<std::string(Vec2 size)>;

    /// No picture: an image without one is a plain rectangle of its colour.
    Sprite() = default;
    /// The file assets/ui/`name`.svg, as large as fits with its proportions kept.
    explicit Sprite(const std::string& name);

    // Sprites of one name share their pixels, so the name must say all that the picture depends on.

    static Sprite Painted(std::string name, Rasteriser rasterise);
    /// A whole SVG document, as large as fits with its proportions kept.
    static Sprite FromSvg(const std::string& name, std::function<std::string()> document);
    /// Drawn anew for each size of box. With a `border` it is drawn once and small, and all but that many
    /// units along its edges is stretched.
    static Sprite Shaped(std::string name, Outline outline, float border = 0);
    /// A texture stretched over the box.
    static Sprite FromTexture(const Texture& texture);
    /// Numbered pictures, of which an image shows one.
    static Sprite Atlas(std::string name, std::vector<Sprite> cells);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite& other) const { return Name() == other.Name(); }
    const std::string& Name() const;
    float Border() const;
    /// An atlas's cell; any other sprite is its own every cell.
    const Sprite& Cell(int index) const;

    Bitmap Rasterise(glm::ivec2 pixels, float pixelsPerUnit) const;
    Texture TextureFor(glm::ivec2 pixels, float pixelsPerUnit) const;

private:
    struct Source;
    static Sprite From(Source source);

    std::shared_ptr<const Source> source;
};

namespace ui {
using dm::Sprite;
}

} // namespace dm
