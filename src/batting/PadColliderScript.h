#pragma once

#include "platform/Platform.h"

namespace dm {

class FollowCamera;

/// A batsman's pad, on the object of its collider. It deadens the ball and, unless the bat came first,
/// appeals for LBW.
class PadColliderScript : public Component {
private:
    void Start() override;
    void Enable() override;
    void ContactStart(const Contact& contact) override;

    Routine PadHit();
    void ColliderOFF();
    void ColliderOn();
    void BatConnect() { batEdged = true; }
    void BatNotConnect() { batEdged = false; }

    Ref<FollowCamera> camera;
    bool batEdged = false; ///< The player's bat has touched this delivery.
};

} // namespace dm
