#pragma once

namespace dm::scenes {

/// The scene "BatViewer": the bat shop.
void BuildBatViewerScene();

} // namespace dm::scenes
