#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

namespace dm {

// The waits have constructors because g++ 12 destroys an aggregate in a `co_await` expression twice.

/// Waits for seconds of game time, and at least until the next tick.
struct Seconds {
    explicit Seconds(double amount) : amount(amount) {}
    double amount;
};
/// Waits for seconds that pass even while the game is paused.
struct UnscaledSeconds {
    explicit UnscaledSeconds(double amount) : amount(amount) {}
    double amount;
};
/// Waits for the next frame; in the scheduler's physics segment, for the next physics step.
struct NextFrame {
    NextFrame() {}
};
/// Waits until the bodies have moved in the next physics step.
struct NextPhysicsStep {
    NextPhysicsStep() {}
};
/// Waits until the late updates of this tick are done.
struct EndOfFrame {
    EndOfFrame() {}
};

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { Frame, GameTime, UnscaledTime, PhysicsStep, EndOfFrame };
    Kind kind = Kind::Frame;
    double seconds = 0;
};

/// A timed routine: a coroutine that does nothing until `Component::StartRoutine` or `Component::Schedule`
/// takes it. It can `co_await` the waits above, or another routine, which then runs as a part of it.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs up to the next wait and returns true, or to the end and returns false. Passes exceptions on.
    bool Step(Wait& wait);

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Seconds s) { return Await({Wait::Kind::GameTime, s.amount}); }
    std::suspend_always await_transform(UnscaledSeconds s) {
        return Await({Wait::Kind::UnscaledTime, s.amount});
    }
    std::suspend_always await_transform(NextFrame) { return Await({Wait::Kind::Frame}); }
    std::suspend_always await_transform(NextPhysicsStep) { return Await({Wait::Kind::PhysicsStep}); }
    std::suspend_always await_transform(EndOfFrame) { return Await({Wait::Kind::EndOfFrame}); }
    std::suspend_always await_transform(Routine&& routine) {
        inner = std::move(routine);
        return {};
    }

private:
    friend class Routine;

    std::suspend_always Await(Wait next) {
        wait = next;
        return {};
    }

    Wait wait;
    Routine inner{Handle{}};
    std::exception_ptr failure;
};

/// What a start does about routines that already run under its tag, or on its layer, or both if it has both.
enum class Policy {
    Add,       ///< runs beside them
    Abort,     ///< does not start
    Overwrite, ///< kills them first
};

/// Where in the tick the scheduler resumes a routine.
enum class Segment { Frame, Physics };

inline constexpr int kNoRoutineLayer = -1;

struct ScheduleOptions {
    std::string_view tag{};
    int layer = kNoRoutineLayer;
    Policy policy = Policy::Add;
    Segment segment = Segment::Frame;
};

// A routine that is killed from inside its own step goes on to its next wait, and ends there.

void KillScheduled(std::string_view tag);
/// Kills the routines of a layer; with a tag, only those that also have the tag.
void KillScheduledOnLayer(int layer, std::string_view tag = {});
void KillAllScheduled();
bool IsScheduled(std::string_view tag);

} // namespace dm
