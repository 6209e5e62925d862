#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

class Scene;

/// A named place in the scene with children and components. Make one with `CreateObject` or `AddChild`.
class SceneObject final : public Referable {
public:
    SceneObject(Scene& scene, int id, std::string name, std::string tag);
    ~SceneObject();

    /// Unique within a run, and rising in the order of creation.
    int Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }

    /// Active itself, and so are all its ancestors.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Makes the wake, enable or disable calls of the object and its descendants before it returns.
    void SetActive(bool activate);

    /// Removes the object and its descendants: they get their disable calls and every `Ref` reads as empty.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Lets a root object and its descendants outlive scene loads.
    void MakePersistent() { persistent = true; }

    SceneObject& AddChild(std::string childName, std::string childTag = {});
    Ref<SceneObject> Parent() const { return parent; }
    /// Moves the object under another (or to the root), keeping its local position, rotation and scale.
    void SetParent(Ref<SceneObject> newParent);
    const std::vector<SceneObject*>& Children() const { return children; }
    /// The first descendant with that name, depth first, active or not.
    Ref<SceneObject> FindChild(std::string_view childName) const;

    /// Adds a component. Inside a scene's or template's builder it wakes when the builder is done, so that
    /// its authored values can be set first; anywhere else it wakes now.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The object's first component of that class.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return {};
    }
    /// The first component of that class on the object or a descendant, active or not.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    /// The first component of that class on the object or an ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Scale() const { return World().scale; }
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
    /// Turns the forward axis to a point; keeps the rotation when the object stands on that point.
    SceneObject& LookAt(Vec3 point) { return SetRotation(Facing(point - Position(), Rotation())); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 LocalToWorld(Vec3 localPoint) const;
    Vec3 WorldToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const { return ComposeMatrix(Position(), Rotation(), Scale()); }

private:
    friend class Scene;

    struct Placement {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Placement& World() const {
        if (worldStale) ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void InvalidateWorld();

    Component& Attach(std::unique_ptr<Component> component);
    void Detach();
    void UpdateActivity();
    /// The object and its descendants, parents first.
    void CollectTree(std::vector<SceneObject*>& tree);
    bool IsPersistent() const { return parent ? parent->IsPersistent() : persistent; }

    Scene& scene;
    int id;
    std::string name;
    std::string tag;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Placement world;
    mutable bool worldStale = true;

    bool activeSelf = true;
    bool active = true;
    bool persistent = false;
};

} // namespace dm
