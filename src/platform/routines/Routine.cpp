/*
 * Runs a coroutine from wait to wait, the innermost awaited routine first, and passes kills and
 * queries on to the scheduler of the current Engine.
 */
#include "platform/routines/Routine.h"

#include "platform/Engine.h"

namespace dm {

bool Routine::Step(Wait& wait) {
    promise_type& promise = handle.promise();
    while (true) {
        if (promise.inner.handle) {
            if (promise.inner.Step(wait)) return true;
            promise.inner = Routine{Handle{}};
        }
        handle.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (handle.done()) return false;
        // A routine that has just awaited another has no wait of its own yet, so the loop goes
        // round and starts the inner one at once.
        if (!promise.inner.handle) {
            wait = promise.wait;
            return true;
        }
    }
}

void KillScheduled(std::string_view tag) {
    // An empty tag in a filter matches every routine, so without this check it would kill them
    // all.
    if (!tag.empty()) Engine::Current().scheduledRoutines.Kill({.tag = tag});
}

void KillScheduledOnLayer(int layer, std::string_view tag) {
    Engine::Current().scheduledRoutines.Kill({.tag = tag, .layer = layer});
}

void KillAllScheduled() {
    Engine::Current().scheduledRoutines.Kill({});
}

bool IsScheduled(std::string_view tag) {
    return Engine::Current().scheduledRoutines.IsRunning({.tag = tag});
}

} // namespace dm
