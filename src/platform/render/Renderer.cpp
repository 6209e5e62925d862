/*
 * Plays recorded frames back through OpenGL, into the window or into a picture. Each way in first
 * loads the meshes and textures that the frame names, then binds its target, then draws the
 * painting behind, the world and the painting in front. The cache, the shaders and two refillable
 * meshes live in `State` and last from frame to frame.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderTarget.h"
#include "platform/render/WorldPass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <string_view>

namespace dm {
namespace {

void LoadList(GpuCache& cache, const DrawList& list) {
    for (const DrawItem& item : list.items) {
        cache.Load(item.model);
        cache.Load(item.material.texture);
    }
    for (const LooseTriangles& triangles : list.loose) cache.Load(triangles.material.texture);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClipTo(PaintRect clip, const Painter& painter, const Viewport& viewport) {
    // Painters measure down from the top and the scissor up from the bottom: on a screen 1280
    // high, a clip at y 100 that is 200 high has its bottom at 980.
    const Vec2 bottomLeft{clip.x, painter.Size().y - clip.y - clip.height};
    const Vec2 scale = Vec2{viewport.size} / painter.Size();
    const glm::ivec2 low{glm::round(bottomLeft * scale)};
    // Rounding the edges and not the size lets neighbouring clips meet without a gap or an
    // overlap.
    const glm::ivec2 high{glm::round((bottomLeft + Vec2{clip.width, clip.height}) * scale)};
    glScissor(viewport.corner.x + low.x, viewport.corner.y + low.y, high.x - low.x, high.y - low.y);
}

} // namespace

struct Renderer::State {
    std::unique_ptr<GpuCache> cache = std::make_unique<GpuCache>();
    Shaders shaders;
    GpuMesh looseTriangles;
    GpuMesh painting;
    bool isSoftware = IsSoftware();
};

bool Renderer::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto mentions = [name](std::string_view word) { return name.find(word) != std::string_view::npos; };
    return mentions("llvmpipe") || mentions("softpipe") || mentions("Software") || mentions("SwiftShader");
}

Renderer::Renderer() : state(std::make_unique<State>()) {}
// Defined here because `unique_ptr` needs the whole of `State` to delete it.
Renderer::~Renderer() = default;

int Renderer::CachedCount() const {
    return static_cast<int>(state->cache->Count());
}

void Renderer::Show(const RenderFrame& frame) {
    Load(frame);
    // Bound only after loading, since a generator that draws would leave another framebuffer
    // bound. `Capture` makes its target after loading for the same reason.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Draw(frame, !state->isSoftware);
}

// The frame should be laid out for the same `size`, since `Draw` places it by the frame's own
// viewport.
Bitmap Renderer::Capture(const RenderFrame& frame, glm::ivec2 size) {
    Load(frame);
    const RenderTarget target(size, kSamples);
    Draw(frame, true);
    return target.Read();
}

Bitmap Renderer::CaptureOnce(const RenderFrame& frame, glm::ivec2 size) {
    // Only the pointer moves, not the cache itself, so a `Load` that is running a generator which
    // calls this can carry on with its cache afterwards.
    auto lasting = std::exchange(state->cache, std::make_unique<GpuCache>());
    Bitmap picture = Capture(frame, size);
    state->cache = std::move(lasting);
    return picture;
}

/// Everything is generated before drawing begins, since a generator may itself draw.
void Renderer::Load(const RenderFrame& frame) {
    if (frame.preload) LoadList(*state->cache, *frame.preload);
    LoadList(*state->cache, frame.world);
    for (const Painter* painter : {&frame.behind, &frame.inFront}) {
        for (const Painter::Batch& batch : painter->Batches()) state->cache->Load(batch.texture);
        for (const Texture& texture : painter->Preloads()) state->cache->Load(texture);
    }
}

void Renderer::Draw(const RenderFrame& frame, bool isFine) {
    const auto& [corner, size] = frame.viewport;
    state->cache->BlendMipmaps(isFine);
    if (frame.preload) {
        // Drivers compile a shader's code only when it first draws: have them do so now, on one pixel.
        glViewport(0, 0, 1, 1);
        // Without culling, things outside the view are drawn too, and so get their shaders
        // compiled.
        DrawWorld(*frame.preload, frame.inFront.Size(), false);
    }
    glViewport(corner.x, corner.y, size.x, size.y);
    // Clearing ignores the viewport, so it wipes the warm-up pixel and also fills the margins
    // round the picture.
    Clear(frame.world.lighting.background);
    DrawPainting(frame.behind, frame.viewport);
    DrawWorld(frame.world, frame.inFront.Size(), true);
    DrawPainting(frame.inFront, frame.viewport);
    state->cache->EndFrame(frame.preload.has_value());
}

void Renderer::DrawWorld(const DrawList& list, Vec2 screenSize, bool culls) {
    WorldPass({*state->cache, state->shaders, state->looseTriangles}, list, screenSize, culls).Draw();
}

void Renderer::DrawPainting(const Painter& painter, const Viewport& viewport) {
    if (painter.Batches().empty()) return;
    // Flat drawing is layered by order alone, and its triangles may wind either way.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // These factors expect colors already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    state->painting.Upload(painter.Vertices());
    for (const Painter::Batch& batch : painter.Batches()) {
        Shader& shader = state->shaders.Use({.textured = state->cache->Bind(batch.texture, Sampling::Sharp)});
        // Bottom and top are swapped to put y = 0 at the top, as painters have it.
        shader.Set("worldToClip", glm::ortho(0.0F, painter.Size().x, painter.Size().y, 0.0F));
        shader.Set("modelToWorld", Mat4{1});
        shader.Set("tint", kWhite);
        shader.Set("tiling", Vec2{1});
        ClipTo(batch.clip, painter, viewport);
        state->painting.DrawCorners(batch.first, batch.count);
    }
    // Left on, the scissor would also cut the world pass and the next clear.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace dm
