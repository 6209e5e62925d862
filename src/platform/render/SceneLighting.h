#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace dm {

/// Lights a scene that has no venue to bring its own light. Without either, it is day.
class SceneLighting : public Drawable {
public:
    Lighting lighting;

    void Draw(DrawList& list) override { list.lighting = lighting; }
};

} // namespace dm
