#pragma once

namespace dm::scenes {

/// The scene in which the game starts.
void BuildMenuScene();

} // namespace dm::scenes
