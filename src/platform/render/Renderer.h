#pragma once

#include "platform/render/RenderFrame.h"

#include <memory>

namespace dm {

/// Turns frames into pixels. It needs a current OpenGL ES 3 context for as long as it lives.
class Renderer {
public:
    static constexpr int kSamples = 4;

    /// Whether the current context draws on the processor, where multisampling is too slow for live play.
    static bool IsSoftware();

    Renderer();
    ~Renderer();

    /// Draws into the window.
    void Show(const RenderFrame& frame);
    /// Draws into a multisampled picture of `size` pixels.
    Bitmap Capture(const RenderFrame& frame, glm::ivec2 size);
    /// The same, but keeps none of the meshes and textures that it took.
    Bitmap CaptureOnce(const RenderFrame& frame, glm::ivec2 size);

    /// How many meshes and textures are on the graphics card.
    int CachedCount() const;

private:
    struct State;

    void Load(const RenderFrame& frame);
    void Draw(const RenderFrame& frame, bool isFine);
    void DrawWorld(const DrawList& list, Vec2 screenSize, bool culls);
    void DrawPainting(const Painter& painter, const Viewport& viewport);

    std::unique_ptr<State> state;
};

} // namespace dm
