/*
 * Keeps the tree of objects, their activity and their world placement. A change of activity,
 * parent or life first updates the whole subtree and only then refreshes the gathered components,
 * whose handlers may change the tree again. Destroyed objects stay in memory until the scene frees
 * them, which keeps the gathered pointers valid. World placement is a cache: setters mark it stale
 * down the tree, and the next read computes it.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Scene.h"

namespace dm {
namespace {

// Being a component, the timer is stopped with the other routines when its object is deactivated.
class DestructionTimer : public Component {
public:
    Routine Expire(float seconds) {
        co_await Seconds{seconds};
        Object().Destroy();
    }
};

} // namespace

SceneObject::SceneObject(Scene& scene, int id, std::string name, std::string tag)
    : scene(scene), id(id), name(std::move(name)), tag(std::move(tag)) {}

SceneObject::~SceneObject() = default;

// Below an inactive parent this changes only `activeSelf`; the object becomes active when the
// parent does.
void SceneObject::SetActive(bool activate) {
    if (activeSelf == activate) return;
    activeSelf = activate;
    UpdateActivity();
}

void SceneObject::UpdateActivity() {
    if (IsDestroyed() || active == (activeSelf && (!parent || parent->active))) return;

    // The whole tree changes before any call is made, so that no handler sees it half switched.
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    std::vector<Component*> affected;
    for (SceneObject* object : tree) {
        // Parents come first in `tree`, so the parent's flag read here is already the new one.
        object->active = object->activeSelf && (!object->parent || object->parent->active);
        for (const auto& component : object->components) {
            if (!object->active && component->awake) component->StopAllRoutines();
            affected.push_back(component.get());
        }
    }
    // Walks the gathered list, not the tree, because handlers may add components or children.
    for (Component* component : affected) component->Refresh();
}

void SceneObject::Destroy() {
    if (IsDestroyed()) return;
    std::vector<SceneObject*> tree;
    CollectTree(tree);
    std::vector<Component*> affected;
    for (SceneObject* object : tree) {
        // Lifelines are cut before any handler runs, so a handler that calls `Destroy` again gets
        // nowhere.
        object->CutLifeline();
        object->active = false;
        for (const auto& component : object->components) {
            component->CutLifeline();
            affected.push_back(component.get());
        }
    }
    // The parent link stays, so that handlers which go on can still read the object's position.
    Detach();
    // Without this flag `FreeDestroyed` returns early and frees nothing.
    scene.anyDestroyed = true;
    for (Component* component : affected) component->Refresh();
}

// Each call adds its own timer, so after calls with 5 and 2 seconds the shorter one decides.
void SceneObject::DestroyAfter(float seconds) {
    auto& timer = Add<DestructionTimer>();
    timer.StartRoutine(timer.Expire(seconds));
}

SceneObject& SceneObject::AddChild(std::string childName, std::string childTag) {
    SceneObject& child = scene.Create(std::move(childName), std::move(childTag));
    // The child of a destroyed parent is destroyed too, but the caller still gets a reference that
    // is valid until the scene frees it.
    if (IsDestroyed())
        child.Destroy();
    else
        child.SetParent(this);
    return child;
}

void SceneObject::SetParent(Ref<SceneObject> newParent) {
    if (IsDestroyed()) return;
    // Has to come before the new link is set, since `Detach` uses `parent` to find the list to
    // leave.
    Detach();
    parent = newParent.Get();
    if (parent) parent->children.push_back(this);
    InvalidateWorld();
    UpdateActivity();
}

void SceneObject::Detach() {
    if (parent) std::erase(parent->children, this);
}

// Searches a child's whole subtree before its next sibling, so a grandchild under the first child
// wins over a second child of the same name.
Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (child->name == childName) return child;
        if (Ref<SceneObject> found = child->FindChild(childName)) return found;
    }
    return {};
}

void SceneObject::CollectTree(std::vector<SceneObject*>& tree) {
    tree.push_back(this);
    for (SceneObject* child : children) child->CollectTree(tree);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Set before `Adopt`, which may wake the component at once.
    added.object = this;
    if (IsDestroyed())
        added.CutLifeline();
    else
        scene.Adopt(added);
    return added;
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidateWorld();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    // `WorldToLocal` and `SetRotation` use the conjugate as the inverse, which holds only for unit
    // quaternions.
    localRotation = glm::normalize(rotation);
    InvalidateWorld();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidateWorld();
    return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = (14 - 10) / 2
    // = 2.
    return SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::LocalToWorld(Vec3 localPoint) const {
    const Placement& placement = World();
    return placement.position + placement.rotation * (placement.scale * localPoint);
}

// Undoes `LocalToWorld` in reverse order: position, rotation, scale. An axis of scale 0 has no
// inverse and gives 0.
Vec3 SceneObject::WorldToLocal(Vec3 worldPoint) const {
    const Placement& placement = World();
    Vec3 local = glm::conjugate(placement.rotation) * (worldPoint - placement.position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = placement.scale[axis] == 0 ? 0 : local[axis] / placement.scale[axis];
    return local;
}

// Reading the parent brings stale ancestors up to date first, so a fresh object never has a stale
// ancestor. `InvalidateWorld` relies on that when it stops early.
void SceneObject::ComputeWorld() const {
    if (parent)
        world = {parent->LocalToWorld(localPosition), parent->Rotation() * localRotation,
                 parent->Scale() * localScale};
    else
        world = {localPosition, localRotation, localScale};
    worldStale = false;
}

void SceneObject::InvalidateWorld() {
    // Below a stale object everything is stale already.
    if (std::exchange(worldStale, true)) return;
    for (SceneObject* child : children) child->InvalidateWorld();
}

} // namespace dm
