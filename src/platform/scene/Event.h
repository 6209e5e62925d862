#pragma once

#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

namespace dm {

class Component;

/// A list of handlers without arguments, each belonging to a component (see `Component::Listen`).
class Event {
public:
    /// Calls, in order, the handlers that are listed now. One that is removed meanwhile is still called,
    /// unless its component was destroyed; one that is added meanwhile is not.
    void Raise() const;
    bool HasListeners() const { return !listeners.empty(); }

private:
    friend class Component;

    struct Listener {
        Ref<Component> owner;
        const Component* identity; ///< still tells the owner apart once it is destroyed
        std::function<void()> handler;
    };

    std::vector<Listener> listeners;
};

} // namespace dm
