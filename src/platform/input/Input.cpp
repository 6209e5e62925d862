/*
 * Queues finger events and plays them into the touch list once a tick, from which the pointer is
 * then derived. An event that would overwrite a phase not yet seen stays at the head of the queue,
 * and those behind it wait too, so order is kept. The free functions read the state of the current
 * engine.
 */
#include "platform/input/Input.h"

#include "platform/Engine.h"

namespace dm {
namespace {

/// A press continues a series of taps if it comes this soon after the last release, and this near.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 60;

} // namespace

void Input::CancelAll() {
    // What was still queued is dropped first, so that no later Down or Move follows the Cancel.
    // The Cancel has time 0 and so is due at the next tick.
    pending.clear();
    for (const Touch& touch : touches)
        if (!touch.IsOver()) Post({TouchEvent::Kind::Cancel, touch.finger, touch.position});
}

void Input::BeginTick(double now) {
    time = now;
    // A finished touch is kept for one whole tick, so that its end can be seen, and goes only
    // here.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.movement = Vec2{0};
    }
    while (!pending.empty() && pending.front().time <= now && Apply(pending.front())) pending.pop_front();
    UpdatePointer();
}

/// False when the event would hide a phase of this tick, and so has to wait for the next.
bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [&](const Touch& other) { return other.finger == event.finger; });
    if (touch == touches.end()) {
        // A Move, Up or Cancel of a finger that is not down is used up without effect.
        if (event.kind == TouchEvent::Kind::Down) Begin(event);
        return true;
    }
    // With a Down and an Up both due in one tick, the touch shows `Began` now and the Up waits to
    // show `Ended` in the next.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (event.kind == TouchEvent::Kind::Down) {
        touch->phase = TouchPhase::Cancelled; // its release was lost
        // The Down stays queued, and begins a fresh touch next tick, once the cancelled one has
        // been erased.
        return false;
    }

    touch->movement += event.position - touch->position;
    touch->position = event.position;
    if (event.kind == TouchEvent::Kind::Up) {
        touch->phase = TouchPhase::Ended;
        lastTap.time = time;
    } else if (event.kind == TouchEvent::Kind::Cancel) {
        touch->phase = TouchPhase::Cancelled;
    } else if (touch->movement != Vec2{0}) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

void Input::Begin(const TouchEvent& event) {
    // The gap runs from the last release: released at 1.00 and pressed at 1.25 within 60 pixels, a
    // tap counts as the second.
    const bool continuesSeries = time - lastTap.time <= kMultiTapSeconds &&
                                 Length(event.position - lastTap.position) <= kMultiTapPixels;
    lastTap.count = continuesSeries ? lastTap.count + 1 : 1;
    lastTap.position = event.position;
    touches.push_back({.finger = event.finger, .position = event.position, .tapCount = lastTap.count});
}

void Input::UpdatePointer() {
    pointer = {.position = pointer.position};
    if (touches.empty()) return;
    const Touch& first = touches.front();
    pointer = {first.position, first.phase == TouchPhase::Began, !first.IsOver(), first.IsOver()};
}

const std::vector<Touch>& Touches() {
    return Engine::Current().input.touches;
}

Pointer PrimaryPointer() {
    const Input& input = Engine::Current().input;
    Pointer pointer = input.pointer;
    // Read from the touch at each call, because `UpdatePointer` leaves the flag false and the
    // touch may be marked later in the tick.
    pointer.onWidget = !input.touches.empty() && input.touches.front().onWidget;
    return pointer;
}

} // namespace dm
