/*
 * Captures where the striker stands when this component is enabled, then for 0.32 seconds blends
 * the striker's pose, shifted to that spot, smoothly into the pose passed in.
 */
#include "batting/SettingOff.h"

#include "platform/animation/Figure.h"

namespace dm {
namespace {

constexpr float kSeconds = 0.32F;

} // namespace

void SettingOff::Enable() {
    appearedAt = GameTime();
    toStriker = Object().WorldToLocal(striker->Object().Position());
}

void SettingOff::Adjust(Pose& pose) {
    const auto seconds = static_cast<float>(GameTime() - appearedAt);
    if (seconds >= kSeconds) return;
    Pose stroke = striker->PoseNow();
    ShiftBody(stroke, toStriker);
    pose = Blend(stroke, pose, glm::smoothstep(0.0F, kSeconds, seconds));
}

} // namespace dm
