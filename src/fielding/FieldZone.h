#pragma once

#include "platform/scene/Component.h"

namespace dm {

class FielderMovement;

/// A zone round the pitch or in a gap of the field, which sets fielders and batsmen going when the ball
/// comes through it.
class FieldZone : public Component {
protected:
    /// A return throw is in flight or a wicket has fallen, so there is nothing more to start.
    static bool IsBusy();
    static float SpeedOf(const Collider& ball);
    /// Leaves alone a fielder who is after a ball already, or who is not set.
    static void SendIfFree(const Ref<FielderMovement>& fielder, Collider& ball);
};

} // namespace dm
