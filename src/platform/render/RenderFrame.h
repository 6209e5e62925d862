#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"

#include <optional>

namespace dm {

/// The pixels that a picture fills, counted from the bottom left.
struct Viewport {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};

    /// The largest one of the screen's shape that fits in the middle of `area`.
    static Viewport Letterbox(Vec2 screenSize, glm::ivec2 area);
};

/// One picture of the game as plain data, which takes no graphics to put together.
struct RenderFrame {
    Viewport viewport;
    Painter behind;
    DrawList world;
    Painter inFront;
    std::optional<DrawList> preload; ///< Only in the first frame of a scene.

    /// An empty frame.
    RenderFrame(Vec2 screenSize, glm::ivec2 area);

    /// Asks the current engine's scene for its picture, to be shown in `area` pixels.
    static RenderFrame OfScene(glm::ivec2 area);
};

} // namespace dm
