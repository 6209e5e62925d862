/*
 * Creates the scene's objects, runs their components' calls phase by phase and frees what was
 * destroyed. A component comes in through `Adopt`, which enters it in the list of each phase and
 * either leaves it to the running builder or refreshes it at once. Destroying takes nothing out of
 * these lists; `FreeDestroyed` does that later, so raw pointers to components stay usable until
 * then. The free functions at the end work on the current engine's scene.
 */
#include "platform/scene/Scene.h"

#include "platform/Engine.h"

namespace dm {
namespace {

// Destroyed objects may still be listed, but `Destroy` has made them inactive, so they are never
// found.
template <class Predicate>
Ref<SceneObject> FindActive(Predicate matches) {
    for (const auto& object : Engine::Current().scene.Objects())
        if (object->IsActive() && matches(*object)) return *object;
    return {};
}

} // namespace

// The list owns objects through pointers, so the returned reference survives growth of the list,
// until `FreeDestroyed`.
SceneObject& Scene::Create(std::string name, std::string tag) {
    return *objects.emplace_back(
        std::make_unique<SceneObject>(*this, nextId++, std::move(name), std::move(tag)));
}

void Scene::Build(const std::function<void()>& builder) {
    std::vector<Component*> added;
    // Each builder collects into its own list, so an inner one wakes its components without
    // touching those of the outer.
    auto* const outer = std::exchange(underConstruction, &added);
    try {
        builder();
        // What a wake call adds wakes at once, even when this builder runs inside another.
        underConstruction = nullptr;
        // All are marked before the first refresh, so that a wake call which reaches a later
        // component finds it built.
        for (Component* component : added) component->built = true;
        for (Component* component : added) component->Refresh();
    } catch (...) {
        // `added` is about to go out of scope, so the scene must not keep pointing to it.
        underConstruction = outer;
        throw;
    }
    underConstruction = outer;
}

void Scene::Adopt(Component& component) {
    // Every component starts in every list; `CallAll` drops it from those whose call it declines.
    for (auto& list : callees) list.push_back(&component);
    if (underConstruction) {
        underConstruction->push_back(&component);
    } else {
        component.built = true;
        component.Refresh();
    }
}

template <void (Component::*Method)()>
void Scene::CallAll(Call call) {
    std::vector<Component*>& list = callees[std::size_t(call)];
    bool anyDeclined = false;
    // By index, because a call may add components.
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows inside the loop.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        // Skipped components stay listed, since they may become live or be started later.
        if (!component.live || !component.started) continue;
        (component.*Method)();
        anyDeclined |= component.Declines(call);
    }
    // Erasing waits for the end of the loop, because a removal inside it would shift the indices
    // and skip a component.
    if (anyDeclined) std::erase_if(list, [call](const Component* c) { return c->Declines(call); });
}

void Scene::PhysicsStep() {
    CallAll<&Component::PhysicsStep>(Call::PhysicsStep);
}

void Scene::FrameUpdate() {
    CallAll<&Component::FrameUpdate>(Call::FrameUpdate);
}

void Scene::AnimationStep() {
    CallAll<&Component::AnimationStep>(Call::AnimationStep);
}

void Scene::LateUpdate() {
    CallAll<&Component::LateUpdate>(Call::LateUpdate);
}

void Scene::BeforeDraw() {
    CallAll<&Component::BeforeDraw>(Call::BeforeDraw);
}

// Repeats until nothing waits, since a start call or first update may add components that are due
// as well.
void Scene::StartNewComponents(bool firstFrame) {
    while (!awaitingStart.empty()) {
        std::vector<Component*> due = std::exchange(awaitingStart, {});
        // Equal orders keep their place in the queue: with orders 2, 1, 2 the second starts first,
        // then the first and the third.
        std::stable_sort(due.begin(), due.end(), [](const Component* a, const Component* b) {
            return a->startOrder < b->startOrder;
        });
        std::vector<Component*> begun;
        for (Component* component : due) {
            // The exchange is reached only for live components, so one that is not live stays
            // unstarted, and one queued twice starts once.
            if (!component->live || std::exchange(component->started, true)) continue;
            component->Start();
            begun.push_back(component);
        }
        // First updates wait until the whole batch has started. A start call may have switched a
        // component off, hence the second look at `live`.
        for (Component* component : begun)
            if (firstFrame && component->live) component->FrameUpdate();
    }
}

void Scene::DestroyAll(bool includingPersistent) {
    // The scene goes first, so that its disable calls still find the persistent objects.
    // NOLINTNEXTLINE(modernize-loop-convert): a disable call may create objects, which grows the list.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!objects[i]->IsDestroyed() && !objects[i]->IsPersistent()) objects[i]->Destroy();
    // This can run over the whole list, because `Destroy` returns at once for an object already
    // destroyed.
    for (std::size_t i = 0; includingPersistent && i < objects.size(); ++i) objects[i]->Destroy();
}

// Must not run during a phase, as it shrinks the lists that `CallAll` walks by index.
void Scene::FreeDestroyed() {
    if (!std::exchange(anyDestroyed, false)) return;
    const auto isDestroyed = [](const auto& pointer) { return pointer->IsDestroyed(); };
    // The lists are cleared before the objects, which own the components that these pointers lead
    // to.
    for (auto& list : callees) std::erase_if(list, isDestroyed);
    std::erase_if(awaitingStart, isDestroyed);
    std::erase_if(objects, isDestroyed);
}

Ref<SceneObject> ObjectTemplate::Copy(Vec3 position, Quat rotation) const {
    Ref<SceneObject> copy;
    Engine::Current().scene.Build([&] {
        // The copy is placed before `build` runs, so the builder and the later wake calls see its
        // final position.
        copy = CreateObject(name).SetPosition(position).SetRotation(rotation);
        build(*copy);
    });
    return copy;
}

SceneObject& CreateObject(std::string name, std::string tag) {
    return Engine::Current().scene.Create(std::move(name), std::move(tag));
}

Ref<SceneObject> FindByTag(std::string_view tag) {
    return FindActive([tag](const SceneObject& object) { return object.HasTag(tag); });
}

Ref<SceneObject> FindByName(std::string_view name) {
    return FindActive([name](const SceneObject& object) { return object.Name() == name; });
}

std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& object : Engine::Current().scene.Objects())
        if (object->IsActive() && object->HasTag(tag)) found.emplace_back(*object);
    return found;
}

void RequestScene(std::string_view name) {
    RequestScene(Engine::Current().BuildPositionOf(name));
}

void RequestScene(int buildPosition) {
    Engine::Current().RequestScene(buildPosition);
}

const std::string& CurrentSceneName() {
    return Engine::Current().SceneName();
}

int CurrentBuildPosition() {
    return Engine::Current().BuildPosition();
}

} // namespace dm
