#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace dm {

/// Makes the collider on its object a moving one. Its object's position is the body's: code may set it.
class Body : public Component {
public:
    enum class Motion {
        Swept,    ///< a sphere that flies and rolls and never passes through anything; its spin is for show
        Carried,  ///< a sphere that code moves; it only enters and leaves zones, along the way it was moved
        Tumbling, ///< a full rigid body, which can be knocked over
    };

    /// Radians a second. Any faster, and a seam only flickers.
    static constexpr float kMaxSpin = 40;

    explicit Body(Motion motion = Motion::Swept) : motion(motion) {}

    const Motion motion;
    Vec3 velocity{0};
    Vec3 angularVelocity{0}; ///< radians a second
    float mass = 1;
    float drag = 0; ///< the share of its velocity that it loses in a second
    float angularDrag = 0;
    bool useGravity = true;
    bool frozen = false; ///< holds it still, whatever acts on it

    /// Acts over the next physics step.
    void AddForce(Vec3 force) { acceleration += force / mass; }
    /// Acts over the next physics step, whatever the mass.
    void AddAcceleration(Vec3 amount) { acceleration += amount; }
    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    /// Changes the spin at once, up to what the eye can follow.
    void AddTorqueImpulse(Vec3 impulse);

private:
    friend class PhysicsWorld;

    void Wake() override;

    Vec3 acceleration{0};
};

} // namespace dm
