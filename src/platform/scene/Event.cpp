/*
 * Calls handlers from a copy of the list, so they may change the original meanwhile.
 */
#include "platform/scene/Event.h"

#include "platform/scene/Component.h"

namespace dm {

void Event::Raise() const {
    const std::vector<Listener> listed = listeners;
    for (const Listener& listener : listed)
        if (listener.owner) listener.handler();
}

} // namespace dm
