#include "platform/device/FramePacer.h"

#include "platform/Engine.h"

namespace dm {
namespace {

/// A frame within this share of a tick counts as exactly one, or jitter would give now none and now two.
constexpr double kJitter = 0.03;
constexpr double kRounding = 1e-9;

} // namespace

void FramePacer::Elapse(double seconds) {
    const double tick = engine.clock.TickLength();
    owed = std::min(owed + (std::abs(seconds - tick) < tick * kJitter ? tick : seconds), kMaxCatchUp);
}

int FramePacer::CatchUp() {
    int ticks = 0;
    for (; SecondsToNextTick() <= kRounding; ++ticks) {
        owed -= engine.clock.TickLength();
        engine.Tick();
    }
    return ticks;
}

double FramePacer::TimeAgo(double seconds) const {
    const double tick = engine.clock.TickLength();
    return engine.clock.realTime + std::floor(owed / tick + kRounding) * tick - seconds - kRounding;
}

double FramePacer::SecondsToNextTick() const {
    return engine.clock.TickLength() - owed;
}

} // namespace dm
