/*
 * Describes pictures by the way to make them rather than by their pixels. The factories fill a
 * Source that copies of a sprite share and cannot alter. TextureFor wraps it in a texture whose
 * name carries the size and scale and whose loader calls Rasterise. A sprite without a source
 * yields an empty texture, and one made from a texture hands back that texture.
 */
#include "platform/ui/Sprite.h"

#include "platform/device/Assets.h"
#include "platform/render/Texture.h"

#include <fmt/format.h>

namespace dm {
namespace {

Bitmap Centred(const Bitmap& picture, glm::ivec2 pixels) {
    // A picture of the right size is returned as it is. A narrower one is padded alike on both
    // sides: 60 pixels in 100 start at 20.
    if (picture.Width() == pixels.x && picture.Height() == pixels.y) return picture;
    Bitmap padded(pixels.x, pixels.y);
    padded.Draw(picture, (pixels.x - picture.Width()) / 2, (pixels.y - picture.Height()) / 2);
    return padded;
}

} // namespace

struct Sprite::Source {
    std::string name;
    Rasteriser rasterise;
    float border = 0;
    Texture texture; ///< used as it is, whatever the size
    std::vector<Sprite> cells;
};

// The asset is read inside the rasteriser, so a wrong name shows up when the picture is rasterised
// and not when the sprite is made.
Sprite::Sprite(const std::string& name)
    : Sprite(FromSvg(name, [name] { return ReadAsset("ui/" + name + ".svg"); })) {}

Sprite Sprite::From(Source source) {
    Sprite sprite;
    sprite.source = std::make_shared<const Source>(std::move(source));
    return sprite;
}

Sprite Sprite::Painted(std::string name, Rasteriser rasterise) {
    return From({.name = std::move(name), .rasterise = std::move(rasterise)});
}

Sprite Sprite::FromSvg(const std::string& name, std::function<std::string()> document) {
    return Painted(name, [name, document = std::move(document)](glm::ivec2 pixels, float) {
        const Bitmap picture = Bitmap::FromSvg(document(), pixels.x, pixels.y);
        if (picture.Empty()) throw AssetError(fmt::format("the picture \"{}\" is not SVG", name));
        return Centred(picture, pixels);
    });
}

Sprite Sprite::Shaped(std::string name, Outline outline, float border) {
    const auto rasterise = [outline = std::move(outline)](glm::ivec2 pixels, float pixelsPerUnit) {
        // The outline is drawn in units and the view box maps them to pixels: 80 pixels at 2 per
        // unit give it a width of 40, so its details keep their size in units when the picture
        // grows.
        const Vec2 size = Vec2{pixels} / pixelsPerUnit;
        return Bitmap::FromSvg(fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)",
                                           pixels.x, pixels.y, size.x, size.y, outline(size)));
    };
    return From({.name = std::move(name), .rasterise = rasterise, .border = border});
}

Sprite Sprite::FromTexture(const Texture& texture) {
    // The requested size is ignored; the bitmap has whatever size the texture loads with.
    const auto load = [texture](glm::ivec2, float) { return texture.Load(); };
    return From({.name = texture.Path(), .rasterise = load, .texture = texture});
}

Sprite Sprite::Atlas(std::string name, std::vector<Sprite> cells) {
    return From({.name = std::move(name), .cells = std::move(cells)});
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return source ? source->name : none;
}

float Sprite::Border() const {
    return source ? source->border : 0;
}

const Sprite& Sprite::Cell(int index) const {
    // Any index is accepted. A sprite without cells returns itself, and with 4 cells an index of 7
    // gives the last and -1 the first. The reference is good only while the source lives.
    if (!source || source->cells.empty()) return *this;
    return source->cells[std::size_t(std::clamp(index, 0, int(source->cells.size()) - 1))];
}

Bitmap Sprite::Rasterise(glm::ivec2 pixels, float pixelsPerUnit) const {
    // An atlas has no rasteriser of its own, so its first cell stands in for it.
    const Sprite& picture = Cell(0);
    return picture ? picture.source->rasterise(pixels, pixelsPerUnit) : Bitmap(pixels.x, pixels.y, kWhite);
}

Texture Sprite::TextureFor(glm::ivec2 pixels, float pixelsPerUnit) const {
    if (!source) return {};
    if (source->texture) return source->texture;
    // Sprites are told apart here by name alone, so two different pictures must not share one. The
    // loader holds a copy of the sprite, which keeps the source alive for as long as the loader
    // exists.
    return {fmt::format("Sprites/{} {}x{} {:.3f}", source->name, pixels.x, pixels.y, pixelsPerUnit),
            [sprite = *this, pixels, pixelsPerUnit] { return sprite.Rasterise(pixels, pixelsPerUnit); }};
}

} // namespace dm
