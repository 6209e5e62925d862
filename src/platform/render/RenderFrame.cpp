/*
 * Gathers the current engine's scene into a frame. Overlays paint first, into one painter behind
 * the world and one in front, because their answer decides whether the world is collected at all.
 * Drawables then fill the world list if there is a camera and nothing hides the view. The first
 * frame of each scene load also gets a preload list.
 */
#include "platform/render/RenderFrame.h"

#include "platform/Engine.h"
#include "platform/render/Drawable.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Camera.h"

#include <algorithm>
#include <utility>

namespace dm {
namespace {

struct LastDrawnScene {
    int load = -1;
};

// With `hiddenToo`, inactive objects and components that are not live count as well, but destroyed
// objects are still left out. The pointers are borrowed from the scene.
template <class T>
std::vector<T*> ComponentsOfScene(bool hiddenToo = false) {
    std::vector<T*> found;
    for (const auto& object : Engine::Current().scene.Objects()) {
        if (object->IsDestroyed() || !(hiddenToo || object->IsActive())) continue;
        for (const auto& component : object->Components()) {
            auto* match = hiddenToo || component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr;
            if (match != nullptr) found.push_back(match);
        }
    }
    return found;
}

Viewpoint ViewpointOf(const Camera& camera, Vec2 screenSize) {
    return {camera.Object().Position(), camera.DrawnRotation(),
            camera.ProjectionMatrix(screenSize.x / screenSize.y) * camera.ViewMatrix()};
}

/// Returns whether the overlays hide the 3D picture.
bool PaintOverlays(RenderFrame& frame) {
    std::vector<Overlay*> overlays = ComponentsOfScene<Overlay>();
    // A stable sort keeps overlays of equal order in the order the scene holds them.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Overlay* a, const Overlay* b) { return a->paintOrder < b->paintOrder; });
    bool hidesWorld = false;
    for (Overlay* overlay : overlays) {
        const bool isBehind = overlay->paintOrder < 0;
        overlay->Paint(isBehind ? frame.behind : frame.inFront);
        // An overlay behind the 3D picture cannot hide it, whatever it answers.
        hidesWorld = hidesWorld || (!isBehind && overlay->HidesWorld());
    }
    return hidesWorld;
}

bool IsFirstFrameOfScene(Engine& engine) {
    // The exchange stores the present load and returns the one before, so this is true once for
    // each load, and asking uses the answer up.
    return std::exchange(engine.Service<LastDrawnScene>().load, engine.SceneLoads()) != engine.SceneLoads();
}

} // namespace

Viewport Viewport::Letterbox(Vec2 screenSize, glm::ivec2 area) {
    // The smaller scale makes both sides fit: a 720 x 1280 screen in an area of 1000 x 1280 keeps
    // scale 1 and gets a margin of 140 on the left.
    const Vec2 scales = Vec2{area} / screenSize;
    const glm::ivec2 size{glm::round(screenSize * std::min(scales.x, scales.y))};
    return {(area - size) / 2, size};
}

RenderFrame::RenderFrame(Vec2 screenSize, glm::ivec2 area)
    : viewport(Viewport::Letterbox(screenSize, area)),
      behind(screenSize, static_cast<float>(viewport.size.x) / screenSize.x), inFront(behind) {}

RenderFrame RenderFrame::OfScene(glm::ivec2 area) {
    Engine& engine = Engine::Current();
    engine.PrepareToDraw();
    RenderFrame frame(ScreenSize(), area);
    const bool isWorldHidden = PaintOverlays(frame);
    if (const Ref<Camera> camera = Camera::Drawn(); camera && !isWorldHidden) {
        frame.world.viewpoint = ViewpointOf(*camera, ScreenSize());
        for (Drawable* drawable : ComponentsOfScene<Drawable>()) drawable->Draw(frame.world);
    }
    // Asked even when an overlay hides the world, so a scene that opens under a covering overlay
    // still preloads.
    if (IsFirstFrameOfScene(engine)) {
        frame.preload.emplace();
        for (Drawable* drawable : ComponentsOfScene<Drawable>(true)) drawable->Preload(*frame.preload);
    }
    return frame;
}

} // namespace dm
