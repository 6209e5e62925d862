#pragma once

#include "batting/Interval.h"
#include "platform/Platform.h"

// What the player's and the computer's batsmen do alike when they go for a shot.
namespace dm {

class SoundSource;
struct SoundClip;

/// Deliveries fly under a lighter gravity; this one returns with the swing of the bat.
inline constexpr Vec3 kShotGravity{0, -9.8F, 0};

/// How a shot sounds, and what the crowd makes of it.
struct HitSound {
    enum class Crowd { Silent, Groan, SoftClap, MediumClap, Roar };

    Interval pitch;
    Interval volume;
    Crowd crowd;

    void Play(SoundSource& source, const SoundClip& clip) const;
};

inline constexpr HitSound kSixSound{{0.75F, 1}, {1, 1}, HitSound::Crowd::Roar};
inline constexpr HitSound kFirmSound{{0.85F, 1}, {0.9F, 0.9F}, HitSound::Crowd::MediumClap};
inline constexpr HitSound kPushSound{{0.9F, 1.1F}, {0.75F, 0.75F}, HitSound::Crowd::SoftClap};
inline constexpr HitSound kMishitSound{{0.9F, 1.1F}, {0.4F, 0.5F}, HitSound::Crowd::Groan};
inline constexpr HitSound kUnnoticedMishitSound{{0.9F, 1.1F}, {0.4F, 0.5F}, HitSound::Crowd::Silent};

/// One of the match's draws, uniform over `range`.
float Draw(Interval range);

/// Sets the referee's flags for a swing that hit the ball or missed it. Fours and sixes are left to the rope.
void ReportSwing(bool hit);

/// `shotAngle` is 0 past the bowler and 90 toward +x; the speeds are along the ground and upward.
Vec3 HitVelocity(float shotAngle, float shotPower, float randomUp);

void LaunchHitBall(const ObjectTemplate& hitBall, Vec3 position, Vec3 velocity, Color trailColor);

} // namespace dm
