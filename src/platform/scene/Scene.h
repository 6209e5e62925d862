#pragma once

#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

/// A scene that can be loaded. Its place in the engine's list is its build position.
struct SceneDefinition {
    std::string name;
    std::function<void()> build;
};

/// Owns every scene object, the persistent ones included, and makes their components' calls.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& Create(std::string name, std::string tag);
    /// Runs a builder, then wakes what it added, in order. Builders may nest.
    void Build(const std::function<void()>& builder);
    /// Every object in the order of creation. Those destroyed in this tick are still listed.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    // The phases of a tick, for the engine.
    void PhysicsStep();
    void FrameUpdate();
    void AnimationStep();
    /// Makes the start calls that are due; with `firstFrame`, also those components' first frame update.
    void StartNewComponents(bool firstFrame);
    void LateUpdate();
    void BeforeDraw();
    void DestroyAll(bool includingPersistent);
    void FreeDestroyed();

private:
    friend class Component;
    friend class SceneObject;

    using Call = Component::Call;

    void Adopt(Component& component);
    template <void (Component::*Method)()>
    void CallAll(Call call);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::array<std::vector<Component*>, std::size_t(Call::Count)> callees;
    std::vector<Component*> awaitingStart;
    std::vector<Component*>* underConstruction = nullptr;
    int nextId = 1;
    bool anyDestroyed = false;
};

/// A new, active root object at the origin.
SceneObject& CreateObject(std::string name, std::string tag = {});

/// The earliest created active object with that tag. It searches the scene: keep the result.
Ref<SceneObject> FindByTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);
/// The earliest created active object with that name.
Ref<SceneObject> FindByName(std::string_view name);

/// The component of that class on the object that `FindByTag` gives.
template <class T>
Ref<T> FindByTag(std::string_view tag) {
    const Ref<SceneObject> object = FindByTag(tag);
    return object ? object->Get<T>() : Ref<T>{};
}

/// Replaces the scene at the end of this tick; of several requests the first wins. Throws for an unknown
/// scene.
void RequestScene(std::string_view name);
void RequestScene(int buildPosition);
const std::string& CurrentSceneName();
int CurrentBuildPosition();

/// Where a class with one instance at a time keeps it. Like any `Ref` it empties with its scene or engine.
template <class T>
inline Ref<T> soleInstance;

/// For `Wake`: makes `self` the sole instance, or destroys its object and returns false if there is one
/// already.
template <class T>
bool ClaimSoleInstance(T& self) {
    if (!soleInstance<T>) soleInstance<T> = self;
    if (soleInstance<T>.Get() == &self) return true;
    self.Object().Destroy();
    return false;
}

/// For `Instance` accessors: the sole instance, made on first use on a persistent object of that name.
template <class T>
T& PersistentInstance(const char* objectName) {
    if (T* instance = soleInstance<T>.Get()) return *instance;
    const auto build = [](SceneObject& object) {
        object.MakePersistent();
        soleInstance<T> = object.Add<T>();
    };
    ObjectTemplate{objectName, build}.Copy();
    return *soleInstance<T>;
}

} // namespace dm
