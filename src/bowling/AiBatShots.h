#pragma once

#include "platform/Platform.h"

#include <optional>

namespace dm {

class SwingTargetScript;

/// Moves the solid bat of the computer batsman, its own object; the bat that is drawn belongs to his clips.
/// In a block it stands upright at the swing target. Any other stroke is timed or misses, so it stays out of
/// the way.
class AiBatShots : public Component {
public:
    enum class AIBATSTATE { READY, DRIVE, CUT, PULL, GLANCE, SWING, LEGGLANCE, BACKSHOTOFF, BLOCK };

    Ref<SwingTargetScript> swingTarget;
    Vec3 restPosition{0}; ///< Local.

    AIBATSTATE AiBatShotState() const { return State; }
    void SetAiBatShotState(AIBATSTATE state);
    /// Puts the bat in the ball's way until the next state is set.
    void HoldUpright();

private:
    void PhysicsStep() override;

    AIBATSTATE State = AIBATSTATE::READY;
    /// In a block, the ball's x as it began. He plays down that line, so late swing or turn can beat the bat.
    std::optional<float> line;
};

} // namespace dm
