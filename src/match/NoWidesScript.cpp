/*
 * Sets the referee's `noWide` flag when a collider enters the zone.
 */
#include "match/NoWidesScript.h"

#include "match/EventManager.h"

namespace dm {

void NoWidesScript::ZoneEnter(Collider& /*other*/) {
    EventManager::Instance().noWide = true;
}

} // namespace dm
