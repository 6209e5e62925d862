#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fading.h"

namespace dm {

/// A picture lying flat on the ground under its object, however that is turned. The object's x and y scale
/// stretch it along the world's x and z.
class Marker : public Drawable, public Fading {
public:
    Texture texture;
    Vec2 size{1, 1}; ///< Metres at scale 1.
    Color color{1, 1, 1, 1};

    void Draw(DrawList& list) override;
    void Preload(DrawList& list) override { Draw(list); }
};

} // namespace dm
