#pragma once

#include "platform/ui/Widget.h"

// Flourishes for a widget's `motion`.
namespace dm::motions {

/// Grows into place with a small bounce.
ui::Motion Pop(float delaySeconds = 0);
ui::Motion FadeIn();
/// Fades in while it travels to its place from `offset`.
ui::Motion Arrive(Vec2 offset, float delaySeconds = 0);
/// Swells and shrinks for as long as it shows.
ui::Motion Pulse(float amount = 0.06F);
ui::Motion Spin(float degreesPerSecond);
/// Is not drawn while any of these objects is active.
ui::Motion GiveWayTo(std::vector<Ref<SceneObject>> others);

/// Starts fast and settles, from 0 to 1.
float EaseOut(float progress);

} // namespace dm::motions
