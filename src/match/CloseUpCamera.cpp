#include "match/CloseUpCamera.h"

#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace dm {

namespace {

constexpr float kDistance = 5;
/// Away from the line of the stumps, so that whoever stands over them is out of the picture.
constexpr float kAside = 1.3F;
constexpr float kHeight = 1.5F;
constexpr float kChestHeight = 1.35F;

} // namespace

void CloseUpCamera::BeforeDraw() {
    if (!camera->IsEnabled()) return;
    const Vec3 feet = Flat(subject->Position());
    const Vec3 offset{std::copysign(kAside, feet.x), kHeight, -std::copysign(kDistance, feet.z)};
    Object().SetPosition(feet + offset).LookAt(feet + kUp * kChestHeight);
}

} // namespace dm
