#pragma once

#include "platform/scene/Scene.h"

namespace dm {

/// Base of a manager that exists once and lives for the whole run. `T` names its scene object in
/// `kObjectName`.
template <class T>
class Persistent : public Component {
public:
    /// The run's instance, made on first use.
    static T& Instance() { return PersistentInstance<T>(T::kObjectName); }

private:
    /// A copy that a scene brings becomes the instance if there is none yet, and otherwise destroys itself.
    void Wake() final {
        if (ClaimSoleInstance(static_cast<T&>(*this))) Object().MakePersistent();
    }
};

} // namespace dm
