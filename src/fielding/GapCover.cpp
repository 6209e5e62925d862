/*
 * Refits its capsule from the gap fields each time ChangeField is raised, and offers an entering
 * ball to both of its fielders, independently of each other.
 */
#include "fielding/GapCover.h"

#include "fielding/FieldPlacings.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void GapCover::Enable() {
    Listen(FieldPlacings::ChangeField, &GapCover::GapSize);
}

void GapCover::GapSize() {
    Object().Get<Collider>()->Capsule(gapRadius, gapHeight, gapCenter);
}

void GapCover::ZoneEnter(Collider& other) {
    SendIfFree(nearestFielder1, other);
    SendIfFree(nearestFielder2, other);
}

} // namespace dm
