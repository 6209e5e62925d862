/*
 * Lets a zone check whether anything is left to start, read the ball's speed from its attached
 * body, and send a fielder who has no ball yet.
 */
#include "fielding/FieldZone.h"

#include "fielding/FielderMovement.h"
#include "match/EventManager.h"
#include "platform/physics/Physics.h"

namespace dm {

bool FieldZone::IsBusy() {
    const EventManager& referee = EventManager::Instance();
    return referee.throwReturn || referee.wicketDown;
}

float FieldZone::SpeedOf(const Collider& ball) {
    return Length(ball.AttachedBody()->velocity);
}

void FieldZone::SendIfFree(const Ref<FielderMovement>& fielder, Collider& ball) {
    if (fielder && !fielder->ball) fielder->SendAfter(ball.Object());
}

} // namespace dm
