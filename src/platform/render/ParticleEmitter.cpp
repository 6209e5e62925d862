/*
 * Stores how each particle was born and works out its flight from its age, so nothing is moved
 * from frame to frame. `FrameUpdate` drops the expired particles and then emits what `rate` owes,
 * while `Emit` can also be called directly for a burst.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

Vec3 Within(Vec3 reach) {
    return reach * Vec3{CosmeticFloat(-1, 1), CosmeticFloat(-1, 1), CosmeticFloat(-1, 1)};
}

} // namespace

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // `colors` must not be empty, or `at` throws.
        const auto pick = static_cast<std::size_t>(CosmeticInt(0, static_cast<int>(colors.size())));
        particles.push_back({
            .birth = GameTime(),
            .origin = Object().Position() + Within(area / 2.0F),
            .velocity = velocity + Within(scatter),
            .color = colors.at(pick),
            .roll = spin > 0 ? CosmeticFloat(0, 360) : 0,
            .spin = CosmeticFloat(-spin, spin),
        });
    }
}

void ParticleEmitter::FrameUpdate() {
    if (rate <= 0 && particles.empty()) return;
    const double oldestBirth = GameTime() - lifetime;
    const auto isAlive = [oldestBirth](const Particle& particle) { return particle.birth > oldestBirth; };
    // Particles are appended in order of birth and share one lifetime, so the expired ones are all
    // at the front.
    particles.erase(particles.begin(), std::find_if(particles.begin(), particles.end(), isAlive));

    // At 50 a second, a frame of 0.05 s owes 2.5: two are emitted and 0.5 carries over.
    owed += rate * FrameTime();
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);
}

void ParticleEmitter::Draw(DrawList& list) {
    const double now = GameTime();
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(now - particle.birth);
        const float spent = age / lifetime;
        const float roll = particle.roll + particle.spin * age;
        // Acceleration is read from the emitter, so changing it also bends the paths of particles
        // already in flight.
        const Vec3 position = particle.origin + (particle.velocity + acceleration * (age / 2)) * age;
        const Vec2 tumble{1, flutter ? std::cos(Radians(roll) * 2.3F) : 1};
        // Squaring holds the end tint back: at half its life a particle is only a quarter of the
        // way there.
        list.AddSprite(shading, texture, position, size * tumble * Lerp(1.0F, growth, spent),
                       particle.color * Mix(kWhite, endTint, spent * spent), roll);
    }
}

void ParticleEmitter::Preload(DrawList& list) {
    list.AddSprite(shading, texture, Object().Position(), size, kWhite);
}

} // namespace dm
