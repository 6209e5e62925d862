#include "batting/SwipeTrail.h"

#include "platform/input/Input.h"
#include "platform/render/Trail.h"
#include "platform/scene/Camera.h"

namespace dm {
namespace {

constexpr float kDepthMetres = 5;

} // namespace

void SwipeTrail::Start() {
    camera = FindByTag<Camera>("MainCamera");
}

void SwipeTrail::FrameUpdate() {
    const Pointer pointer = PrimaryPointer();
    // A zoomed picture no longer shows the trail under the finger.
    if (!pointer.held || pointer.onWidget || camera->zoom > 1) return;
    Object().SetPosition(camera->ScreenToWorld({pointer.position, kDepthMetres}));
    if (pointer.pressed) Object().Get<Trail>()->Clear();
}

} // namespace dm
