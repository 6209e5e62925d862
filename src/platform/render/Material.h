#pragma once

#include "platform/render/Texture.h"

#include <array>
#include <memory>

namespace dm {

/// How a surface is lit, and when in the frame it is drawn. The colour that goes in is always
/// texture x vertex colour x tint.
enum class Shading {
    Figure,   ///< Solid, lit per pixel by the scene's `Lighting`, with a rim and `Vertex::gloss` highlights.
    Baked,    ///< Solid and unlit: scenery has its light in its vertex colours.
    Blended,  ///< Unlit and see-through by its alpha.
    Additive, ///< Adds light: glows and flames.
    Sky,      ///< Unlit, behind everything.
    Grass,    ///< The ground plane with mown checks; laid down before anything that stands on it.
    Decal,    ///< Blended onto the ground in the order drawn, under the shadows.
};

enum class Sampling {
    Smooth, ///< Mipmapped and repeating.
    Sharp,  ///< Full size only, and clamped: for palettes, and mappings with a seam.
};

/// The look of a surface. Materials are shared, so a change shows on every renderer that wears it.
struct Material {
    Shading shading = Shading::Figure;
    Texture texture{};
    Color tint{1, 1, 1, 1}; ///< An alpha below 1 fades a `Figure`.
    Vec2 tiling{1, 1};
    Sampling sampling = Sampling::Smooth;
    bool twoSided = false; ///< Draws back faces too, for open shells.
    /// For `Grass`, two sets of mown stripes: pairs of stripes per metre along x and along z, and contrast.
    std::array<Vec3, 2> stripes{};
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace dm
