/*
 * Keeps a component's wake, enable and disable calls in step with its own switch and its object's
 * state, and ties its listeners and routines to it. Changes of state go through Refresh, which
 * compares what should be with what is and makes just the calls that are due.
 */
#include "platform/scene/Component.h"

#include "platform/Engine.h"

namespace dm {

// StopListening also takes the event off this list, which is what ends the loop.
Component::~Component() {
    while (!events.empty()) StopListening(*events.back());
}

void Component::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    Refresh();
}

void Component::Refresh() {
    const auto isPresent = [this] { return built && !IsDestroyed() && object->IsActive(); };
    // Waking ignores the enabled switch and happens once.
    if (!awake && isPresent()) {
        awake = true;
        Wake();
    }

    // Asked again, because the wake call may have switched or destroyed the object.
    const bool shouldLive = enabled && isPresent();
    if (live == shouldLive) return;
    // Set before the calls below, so that a nested Refresh from inside them sees the new state.
    live = shouldLive;
    if (live) {
        if (!started) Engine::Current().scene.awaitingStart.push_back(this);
        Enable();
    } else {
        while (!events.empty()) StopListening(*events.back());
        Disable();
    }
}

void Component::Listen(Event& event, std::function<void()> handler) {
    // The event and the component each record the other; both entries must be added and removed
    // together.
    event.listeners.push_back({this, this, std::move(handler)});
    events.push_back(&event);
}

void Component::StopListening(Event& event) {
    std::erase_if(event.listeners, [this](const auto& listener) { return listener.identity == this; });
    std::erase(events, &event);
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    if (object->IsActive())
        Engine::Current().componentRoutines.Start(*this, std::move(routine), {.tag = name});
}

void Component::StopRoutine(std::string_view name) {
    Engine::Current().componentRoutines.Kill({.owner = this, .tag = name});
}

void Component::StopAllRoutines() {
    Engine::Current().componentRoutines.Kill({.owner = this});
}

void Component::Schedule(Routine routine, ScheduleOptions options) {
    Engine::Current().scheduledRoutines.Start(*this, std::move(routine), options);
}

} // namespace dm
