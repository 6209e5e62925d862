#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dm {

class Clock;
class Component;

/// Resumes routines when their waits are over, in the order in which they started.
class RoutineScheduler {
public:
    /// The places in a tick where routines are resumed.
    enum class Phase { BeforePhysics, AfterPhysics, Frame, EndOfFrame };

    /// Picks routines; what is left out matches all.
    struct Filter {
        const Component* owner = nullptr;
        std::string_view tag{};
        int layer = kNoRoutineLayer;
    };

    explicit RoutineScheduler(const Clock& clock) : clock(clock) {}

    void Start(Component& owner, Routine routine, const ScheduleOptions& options);
    void Kill(const Filter& filter);
    bool IsRunning(const Filter& filter) const;
    void Resume(Phase phase);
    /// Frees the routines that have ended, were killed or have lost their component. Not from inside a step.
    void Sweep();

private:
    struct Entry {
        Routine routine;
        Ref<Component> owner;
        std::string tag;
        int layer;
        Segment segment;
        bool over = false;

        Phase phase = Phase::Frame;
        std::int64_t firstTick = 0;
        double gameTime = 0;
        double realTime = 0;

        bool Matches(const Filter& filter) const;
    };

    void Step(Entry& entry);
    void SetWait(Entry& entry, const Wait& wait) const;
    bool IsDue(const Entry& entry, Phase phase) const;

    const Clock& clock;
    std::vector<std::unique_ptr<Entry>> entries;
};

} // namespace dm
