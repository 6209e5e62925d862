/*
 * Runs an amount between 0 and 1 after a switch, and fires timed events while the switch is on.
 * SetBool restarts the event clock, and each Advance moves the amount, shows it and then fires
 * what has come due. JumpTo skips both the run and the events.
 */
#include "platform/animation/PropAnimator.h"

#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"

#include <fmt/core.h>

#include <limits>

namespace dm {

void PropAnimator::SetBool(std::string_view name, bool value) {
    if (name != parameter)
        throw std::invalid_argument(
            fmt::format("\"{}\" has no animation parameter \"{}\"", Object().Name(), name));
    // Repeating the current value must not restart the events.
    if (value == on) return;
    on = value;
    secondsOn = 0;
    firedUntil = -1;
    // A jump must not wait for the tick: an overlay is switched off and deactivated together.
    if ((on ? onSeconds : offSeconds) == 0) Show(on ? 1 : 0);
}

void PropAnimator::JumpTo(bool value) {
    on = value;
    // No event lies after infinity, so all stay silent until SetBool changes the value.
    firedUntil = std::numeric_limits<float>::infinity();
    Show(value ? 1 : 0);
}

void PropAnimator::Advance(float seconds) {
    const float duration = on ? onSeconds : offSeconds;
    Show(MoveTowards(amount, on ? 1.0F : 0.0F, duration > 0 ? seconds / duration : 1));
    if (on) FireEvents(seconds);
}

void PropAnimator::AnimationStep() {
    Advance(inRealTime ? UnscaledFrameTime() : FrameTime());
}

void PropAnimator::Show(float newAmount) {
    if (shown && newAmount == amount) return;
    amount = newAmount;
    // Stays false while there is no callback, so one assigned later is still called on the next
    // tick.
    shown = static_cast<bool>(show);
    if (show) show(amount);
}

void PropAnimator::FireEvents(float seconds) {
    constexpr float kTimeSlack = 1e-4F; // summed ticks fall a rounding error short of a round time
    secondsOn += seconds;
    const float from = firedUntil;
    const float to = secondsOn + kTimeSlack;
    // Stored before the handlers run, since a handler may call SetBool, which resets it. With a
    // first tick of 0.1, events at 0 and 0.1 fire, and the next tick looks only beyond 0.1001.
    firedUntil = std::max(from, to);
    for (const TimedEvent& event : events)
        if (on && event.seconds > from && event.seconds <= to) event.handler();
}

} // namespace dm
