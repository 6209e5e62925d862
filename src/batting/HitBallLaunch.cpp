/*
 * Turns a swing into its consequences: referee flags, a sound with the crowd's reaction, and a new
 * ball object sent off at a given velocity. HitVelocity works out the vector that LaunchHitBall
 * takes.
 */
#include "batting/HitBallLaunch.h"

#include "match/EventManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/render/Trail.h"

namespace dm {

// Varies pitch and volume with cosmetic draws, apart from the match's own in Draw.
void HitSound::Play(SoundSource& source, const SoundClip& clip) const {
    source.pitch = CosmeticFloat(pitch.low, pitch.high);
    source.PlayOnce(clip, CosmeticFloat(volume.low, volume.high));
    EventManager& referee = EventManager::Instance();
    switch (crowd) {
    case Crowd::Silent: return;
    case Crowd::Groan: return referee.StartAaawB();
    case Crowd::SoftClap: return referee.StartSoftClap();
    case Crowd::MediumClap: return referee.StartMediumClap();
    case Crowd::Roar: return referee.startSixAudio();
    }
}

float Draw(Interval range) {
    return RandomFloat(range.low, range.high);
}

void ReportSwing(bool hit) {
    EventManager& referee = EventManager::Instance();
    referee.miss = !hit;
    referee.shotMadeDisBall = hit;
    referee.six = false;
    referee.four = false;
    // A miss leaves shotMade and pitchAffect as they were.
    if (hit) {
        referee.shotMade = true;
        referee.pitchAffect = false;
    }
}

// Power 20 at angle 90 with randomUp 5 gives about (20, 5, 0); the upward speed takes nothing from
// the ground speed.
Vec3 HitVelocity(float shotAngle, float shotPower, float randomUp) {
    return {std::sin(Radians(shotAngle)) * shotPower, randomUp, std::cos(Radians(shotAngle)) * shotPower};
}

void LaunchHitBall(const ObjectTemplate& hitBall, Vec3 position, Vec3 velocity, Color trailColor) {
    const Ref<SceneObject> hitballInstance = hitBall.Copy(position);
    hitballInstance->Get<Body>()->velocity = velocity;
    // A ball without a trail is still launched, just not tinted.
    if (const Ref<Trail> ballTrail = hitballInstance->GetInChildren<Trail>()) {
        ballTrail->material->tint = trailColor;
    }
}

} // namespace dm
