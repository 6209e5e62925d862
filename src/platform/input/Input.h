#pragma once

#include "platform/scene/Math.h"

#include <deque>
#include <vector>

namespace dm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the left mouse button, in this tick. Pixels are the virtual screen's, from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 movement{0}; ///< since the last tick
    int tapCount = 1; ///< 2 for the second of two quick taps in one place, and so on
    /// It began on a widget, which has taken it: it is no swipe or tap on the world behind.
    bool onWidget = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The first touch seen as a pointer.
struct Pointer {
    Vec2 position{0}; ///< stays where the last touch ended
    bool pressed = false;
    bool held = false; ///< from the tick of the press to the one before the release
    bool released = false;
    bool onWidget = false;
};

/// What a device, a test or the bot reports of a finger.
struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position{0};
    double time = 0; ///< on the `UnscaledTime` clock; one in the past goes to the next tick
};

/// Turns timed events into each tick's touches. A touch begins in one tick and ends in a later one, however
/// short it was, so that no phase is ever missed.
class Input {
public:
    void Post(const TouchEvent& event) { pending.push_back(event); }
    /// Cancels every touch, as when the window loses the mouse or changes shape.
    void CancelAll();
    /// Takes the events up to `now` into the touches of a new tick.
    void BeginTick(double now);

    std::vector<Touch> touches; ///< in the order in which they began
    Pointer pointer;

private:
    bool Apply(const TouchEvent& event);
    void Begin(const TouchEvent& event);
    void UpdatePointer();

    std::deque<TouchEvent> pending;
    double time = 0;
    struct {
        double time = -1;
        Vec2 position{0};
        int count = 0;
    } lastTap;
};

const std::vector<Touch>& Touches();
Pointer PrimaryPointer();

} // namespace dm
