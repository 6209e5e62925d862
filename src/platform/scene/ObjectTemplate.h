#pragma once

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>

namespace dm {

class SceneObject;

/// A recipe for an object that is copied into the scene during play.
struct ObjectTemplate {
    std::string name;
    /// Gives a fresh, placed root object its tag, children and components.
    std::function<void(SceneObject&)> build;

    /// Builds a copy and makes its wake and enable calls; its start calls come before its first frame update.
    Ref<SceneObject> Copy(Vec3 position = Vec3{0}, Quat rotation = kNoRotation) const;

    explicit operator bool() const { return bool(build); }
};

} // namespace dm
