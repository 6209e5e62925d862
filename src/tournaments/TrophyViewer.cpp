/*
 * Reads the first touch each frame and, while it moves, turns the trophies by its sideways
 * movement times `rotationRate`.
 */
#include "tournaments/TrophyViewer.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void TrophyViewer::FrameUpdate() {
    if (Touches().empty() || Touches().front().phase != TouchPhase::Moved) return;
    const float degrees = -Touches().front().movement.x * rotationRate;
    Trophys->SetRotation(FromEuler({0, degrees, 0}) * Trophys->Rotation());
}

} // namespace dm
