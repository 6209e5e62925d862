/*
 * Sorts a bottle's contacts by the tag of what it touches: a strike clinks and may score, while
 * the ground starts a one-second wait, after which the bottle leaves the physics.
 */
#include "bowling/BottleScript.h"

#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

namespace dm {

void BottleScript::ContactStart(const Contact& contact) {
    const SceneObject& other = contact.other.Object();
    if (other.HasTag("BallTag") || other.HasTag("BottleTag")) {
        if (noOfCollisions++ == 0) ++GameManager::Instance().currentTotal;
        BottleClink();
    } else if (other.HasTag("GroundTag") || other.HasTag("PitchBounceTag")) {
        StartRoutine(disableBottle());
    }
}

void BottleScript::BottleClink() {
    source->volume = 0.3F;
    source->PlayOnce(bottleSound, 0.55F);
}

Routine BottleScript::disableBottle() {
    constexpr float kSecondsToSettle = 1;
    co_await Seconds{kSecondsToSettle};
    // It must hold its place by being frozen, since without its collider nothing would support it.
    bottleRB->useGravity = false;
    bottleRB->frozen = true;
    bottleCollider->SetEnabled(false);
}

} // namespace dm
