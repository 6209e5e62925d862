#pragma once

#include "platform/scene/Scene.h"

#include <vector>

namespace dm::scenes {

/// The game's scenes by build position. Saved cups resume by these positions, so the order must stay.
std::vector<SceneDefinition> All();

} // namespace dm::scenes
