#pragma once

#include "platform/Platform.h"

namespace dm {

/// Moves the solid bat of the computer batsman, its own object; the bat that is drawn belongs to his clips.
/// In a block it stands upright at the swing target. Any other stroke is timed or misses, so it stays out of
/// the way.
class AiBatShots : public Component {
public:
    enum class AIBATSTATE { READY, DRIVE, CUT, PULL, GLANCE, SWING, LEGGLANCE, BACKSHOTOFF, BLOCK };

    Ref<SceneObject> swingTarget;
    Vec3 restPosition{0}; ///< Local.

    AIBATSTATE AiBatShotState() const { return State; }
    void SetAiBatShotState(AIBATSTATE state);

private:
    void PhysicsStep() override;

    AIBATSTATE State = AIBATSTATE::READY;
    /// The ball's x as the stroke began. He plays down that line, so late swing or turn can beat the bat.
    float line = 0;
};

} // namespace dm
