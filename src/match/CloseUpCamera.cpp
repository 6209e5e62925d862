#include "match/CloseUpCamera.h"

#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace dm {

namespace {

constexpr float kDistance = 5;
constexpr float kHeight = 1.5F;
constexpr float kChestHeight = 1.25F;

} // namespace

void CloseUpCamera::BeforeDraw() {
    if (!camera->IsEnabled()) return;
    const Vec3 feet = Flat(subject->Position());
    Object().SetPosition(feet - Normalized(feet) * kDistance + kUp * kHeight).LookAt(feet + kUp * kChestHeight);
}

} // namespace dm
