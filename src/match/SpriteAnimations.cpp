/*
 * Switches the boundary lights on and raises BoundryFlames, one second after the start and again
 * at each BoundryHit, then switches the lights off.
 */
#include "match/SpriteAnimations.h"

#include "match/EventManager.h"
#include "platform/Platform.h"

namespace dm {

namespace {

constexpr float kOpeningDelay = 1;
constexpr float kCelebrationSeconds = 3.2F;

} // namespace

void SpriteAnimations::Enable() {
    Listen(EventManager::BoundryHit, &SpriteAnimations::StartFlames);
}

void SpriteAnimations::Start() {
    StartRoutine(StartGameFlames());
}

Routine SpriteAnimations::StartGameFlames() {
    co_await Seconds{kOpeningDelay};
    StartFlames();
}

void SpriteAnimations::StartFlames() {
    BoundrySprite->SetActive(true);
    BoundryFlames.Raise();
    // The wait runs as its own routine, so whoever raised the event carries on while the lights
    // stay on for 3.2 seconds.
    StartRoutine(StopFlames());
}

Routine SpriteAnimations::StopFlames() {
    co_await Seconds{kCelebrationSeconds};
    BoundrySprite->SetActive(false);
}

} // namespace dm
