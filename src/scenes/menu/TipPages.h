#pragma once

#include "platform/scene/Ref.h"

#include <array>

namespace dm {
class SceneObject;
}

namespace dm::scenes {

// Each page fills `holder` with a card: a title, a picture, a few sentences and its place in the set. They
// look best in about 1008 by 1350 and shrink in less. Only the first of a set starts active.

/// Swipe, power, block, radar, points, symbols.
std::array<Ref<SceneObject>, 6> BuildBattingTips(SceneObject& holder);
/// Swipe, swipe down, speed, curve, power, set-up, plans.
std::array<Ref<SceneObject>, 7> BuildBowlingTips(SceneObject& holder);

} // namespace dm::scenes
