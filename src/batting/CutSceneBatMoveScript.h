#pragma once

#include "platform/Platform.h"

namespace dm {

/// Walks a new batsman's figure, its child "CutSceneBatsmin", in from the boundary until it is hidden again.
class CutSceneBatMoveScript : public Component {
public:
    Vec3 startPos{20.5F, 0, 54.4F};
    Vec3 targetEnd{0.1F, 0, 0.2F};
    float maxSpeed = 1.3F; ///< Metres a second.

    void StartWalk();

private:
    Routine Walk();
};

} // namespace dm
