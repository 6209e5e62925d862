/*
 * Makes the motions of widgets as functions from seconds to a ui::Flourish. Apart from GiveWayTo,
 * which asks other objects whether they are active, the result depends on the time and the
 * captured settings alone.
 */
#include "scenes/kit/Motions.h"

#include "platform/scene/SceneObject.h"

namespace dm::motions {
namespace {

constexpr float kEntranceSeconds = 0.28F;
constexpr float kPulsesPerSecond = 1.4F;

float Progress(float seconds) {
    return Clamp01(seconds / kEntranceSeconds);
}

/// Like `EaseOut`, but passes 1 before it settles.
float Overshoot(float progress) {
    // Halfway, `left` is 0.5 and the result 1 - 0.4 + 0.55 = 1.15, which Pop turns into a zoom of
    // 1.075.
    constexpr float kBounce = 2.2F;
    const float left = 1 - progress;
    return 1 - (kBounce + 1) * left * left * left + kBounce * left * left;
}

} // namespace

float EaseOut(float progress) {
    const float left = 1 - Clamp01(progress);
    return 1 - left * left * left;
}

ui::Motion Pop(float delaySeconds) {
    return [delaySeconds](float seconds) {
        // During the delay the time is negative and Progress clamps it to 0, so the widget waits
        // at half size, fully transparent.
        const float progress = Progress(seconds - delaySeconds);
        return ui::Flourish{.zoom = 0.5F + Overshoot(progress) / 2, .alpha = Clamp01(progress * 3)};
    };
}

ui::Motion FadeIn() {
    return Arrive(Vec2{0});
}

ui::Motion Arrive(Vec2 offset, float delaySeconds) {
    return [offset, delaySeconds](float seconds) {
        // At half the time `eased` is 0.875, so an eighth of the offset is left.
        const float eased = EaseOut(Progress(seconds - delaySeconds));
        return ui::Flourish{.shift = offset * (1 - eased), .alpha = eased};
    };
}

ui::Motion Pulse(float amount) {
    return [amount](float seconds) {
        return ui::Flourish{.zoom = 1 + amount * std::sin(2 * kPi * kPulsesPerSecond * seconds)};
    };
}

ui::Motion Spin(float degreesPerSecond) {
    return [degreesPerSecond](float seconds) { return ui::Flourish{.rotation = degreesPerSecond * seconds}; };
}

ui::Motion GiveWayTo(std::vector<Ref<SceneObject>> others) {
    return [others = std::move(others)](float) {
        // An empty Ref counts as inactive, and an empty list hides nothing.
        const bool hidden = std::any_of(others.begin(), others.end(),
                                        [](const auto& other) { return other && other->IsActive(); });
        return ui::Flourish{.alpha = hidden ? 0.0F : 1.0F};
    };
}

} // namespace dm::motions
