#pragma once

#include "platform/Platform.h"
#include "platform/audio/SoundSource.h"

namespace dm {

class Collider;
class FollowCamera;

/// Makes a delivery that has struck bat or pad an ordinary falling ball, which no longer swings or turns.
void DeadenDelivery(Collider& ball);

/// The solid bat of either side's batsman, on the object of its collider. A shot that comes off never touches
/// it: it only meets the ball in blocks and edges.
class Willow : public Component {
public:
    static constexpr Vec3 kBladeSize{0.145F, 0.711F, 0.125F};

    Ref<Collider> batcollider; ///< Switched off by a contact, so that there is one a delivery.
    Ref<Collider> handle;      ///< Optional; switched with `batcollider`.
    SoundClip hitEdge{"hitEdge"};

    void ColliderOn();
    void ColliderOFF();

protected:
    explicit Willow(const Event& connection) : connection(connection) {}

private:
    void Start() override;
    void ContactStart(const Contact& contact) override;

    const Event& connection;
    Ref<SoundSource> source;
    Ref<FollowCamera> camera;
};

} // namespace dm
