#include "platform/routines/RoutineScheduler.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace dm {
namespace {

/// Seconds by which a wait may end early, so that rounding never costs a whole tick.
constexpr double kTimeSlack = 1e-6;

} // namespace

bool RoutineScheduler::Entry::Matches(const Filter& filter) const {
    return !over && owner && (!filter.owner || filter.owner == owner.Get()) &&
           (filter.tag.empty() || filter.tag == tag) &&
           (filter.layer == kNoRoutineLayer || filter.layer == layer);
}

void RoutineScheduler::Start(Component& owner, Routine routine, const ScheduleOptions& options) {
    if (owner.IsDestroyed()) return;
    if (!options.tag.empty() || options.layer != kNoRoutineLayer) {
        const Filter rivals{.tag = options.tag, .layer = options.layer};
        if (options.policy == Policy::Abort && IsRunning(rivals)) return;
        if (options.policy == Policy::Overwrite) Kill(rivals);
    }
    Step(*entries.emplace_back(std::make_unique<Entry>(
        Entry{std::move(routine), owner, std::string(options.tag), options.layer, options.segment})));
}

void RoutineScheduler::Kill(const Filter& filter) {
    // Only marked, because one of them may be the routine that is asking.
    for (const auto& entry : entries)
        if (entry->Matches(filter)) entry->over = true;
}

bool RoutineScheduler::IsRunning(const Filter& filter) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return entry->Matches(filter); });
}

void RoutineScheduler::Resume(Phase phase) {
    // By index, because a step may start routines; those have had their first step and are left out.
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows inside the loop.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (IsDue(*entries[i], phase)) Step(*entries[i]);
}

void RoutineScheduler::Sweep() {
    // Freed only once the list is whole again: a routine's locals may start or kill others as they go.
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : entries)
        if (entry->over || !entry->owner) finished.push_back(std::move(entry));
    if (!finished.empty()) std::erase(entries, nullptr);
}

void RoutineScheduler::Step(Entry& entry) {
    try {
        Wait wait;
        if (entry.routine.Step(wait))
            SetWait(entry, wait);
        else
            entry.over = true;
    } catch (...) {
        entry.over = true;
        throw;
    }
}

void RoutineScheduler::SetWait(Entry& entry, const Wait& wait) const {
    entry.phase = entry.segment == Segment::Physics ? Phase::BeforePhysics : Phase::Frame;
    entry.firstTick = clock.tick + 1;
    entry.gameTime = 0;
    entry.realTime = 0;
    switch (wait.kind) {
    case Wait::Kind::Frame: break;
    case Wait::Kind::GameTime: entry.gameTime = clock.gameTime + wait.seconds - kTimeSlack; break;
    case Wait::Kind::UnscaledTime: entry.realTime = clock.realTime + wait.seconds - kTimeSlack; break;
    case Wait::Kind::PhysicsStep: entry.phase = Phase::AfterPhysics; break;
    case Wait::Kind::EndOfFrame:
        entry.phase = Phase::EndOfFrame;
        entry.firstTick = clock.tick;
        break;
    }
}

bool RoutineScheduler::IsDue(const Entry& entry, Phase phase) const {
    return entry.phase == phase && !entry.over && entry.owner && clock.tick >= entry.firstTick &&
           clock.gameTime >= entry.gameTime && clock.realTime >= entry.realTime;
}

} // namespace dm
