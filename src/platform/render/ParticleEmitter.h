#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

#include <vector>

namespace dm {

/// Throws small pictures out of its object, steadily or in bursts: confetti, flames, sparks. Purely for show.
class ParticleEmitter : public Drawable {
public:
    Texture texture; ///< None gives plain rectangles.
    Shading shading = Shading::Blended;
    float rate = 0;     ///< Particles a second.
    float lifetime = 2; ///< Seconds.

    Vec3 area{0};           ///< Size of the box round the object in which particles are born.
    Vec3 velocity{0, 1, 0}; ///< In world space.
    Vec3 scatter{0};        ///< The most that is added to or taken from `velocity`, along each axis.
    Vec3 acceleration{0};

    Vec2 size{0.1F, 0.1F};
    float growth = 1;                             ///< Size at the end of life over size at birth.
    float spin = 0;                               ///< The fastest roll, in degrees a second.
    bool flutter = false;                         ///< Tumbles like paper.
    std::vector<Color> colors{Color{1, 1, 1, 1}}; ///< Each particle is born with one of these...
    Color endTint{1, 1, 1, 0};                    ///< ...and is multiplied by this more and more as it ages.

    void Emit(int count);
    int LiveCount() const { return static_cast<int>(particles.size()); }

    void Draw(DrawList& list) override;
    void Preload(DrawList& list) override;

private:
    /// Only the birth is stored; the flight is worked out when it is drawn.
    struct Particle {
        double birth;
        Vec3 origin;
        Vec3 velocity;
        Color color;
        float roll;
        float spin;
    };

    void FrameUpdate() override;
    void Disable() override { particles.clear(); }

    std::vector<Particle> particles; ///< Oldest first.
    float owed = 0;                  ///< The fraction of a particle that `rate` has yet to emit.
};

} // namespace dm
