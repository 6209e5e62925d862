/*
 * Works out a virtual screen from the window's shape and the allowed orientation. The free
 * functions reach the current engine's device, so they need an engine to exist.
 */
#include "platform/device/Device.h"

#include "platform/Engine.h"

namespace dm {
namespace {

// The long side over the short side. Layouts hold between the first two; other windows get bars.
constexpr float kSquarest = 4.0F / 3;
constexpr float kLongest = 21.0F / 9;
constexpr float kUsual = 16.0F / 9;

int LongSide(float ratio) {
    // A ratio of 16:9 gives 1920, while a square window is held at 4:3 and gives 1440.
    return RoundToInt(Device::kShortSide * Clamp(ratio, kSquarest, kLongest));
}

} // namespace

glm::ivec2 Device::ScreenSize() const {
    // At least one pixel each way, so that a window of no size cannot cause a division by zero.
    const Vec2 window = glm::max(windowSize, 1);
    if (window.x <= window.y) return {kShortSide, LongSide(window.y / window.x)};
    // A wide window has no useful upright shape, so the usual one is taken.
    if (orientation == Orientation::Portrait) return {kShortSide, LongSide(kUsual)};
    return {LongSide(window.x / window.y), kShortSide};
}

int ScreenWidth() {
    return Engine::Current().device.ScreenSize().x;
}

int ScreenHeight() {
    return Engine::Current().device.ScreenSize().y;
}

Vec2 ScreenSize() {
    return Engine::Current().device.ScreenSize();
}

bool IsLandscape() {
    return ScreenWidth() > ScreenHeight();
}

void SetOrientation(Orientation orientation) {
    Engine::Current().device.orientation = orientation;
}

void Vibrate() {
    if (const auto& vibrator = Engine::Current().device.vibrator) vibrator();
}

const std::string& DataFolder() {
    return Engine::Current().device.dataFolder;
}

const std::string& CloudFolder() {
    return Engine::Current().device.cloudFolder;
}

} // namespace dm
