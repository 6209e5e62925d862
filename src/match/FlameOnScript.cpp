/*
 * Lights the flames for three seconds at each BoundryFlames event: StartFlames starts a routine
 * that sets the animator's flag, waits and clears it.
 */
#include "match/FlameOnScript.h"

#include "match/SpriteAnimations.h"
#include "platform/animation/PropAnimator.h"

namespace dm {

void FlameOnScript::Enable() {
    Listen(SpriteAnimations::BoundryFlames, &FlameOnScript::StartFlames);
}

void FlameOnScript::StartFlames() {
    StartRoutine(Flames());
}

Routine FlameOnScript::Flames() {
    constexpr float kBurnSeconds = 3;
    BoundryAnimComp->SetBool("FlameOn", true);
    co_await Seconds{kBurnSeconds};
    BoundryAnimComp->SetBool("FlameOn", false);
}

} // namespace dm
