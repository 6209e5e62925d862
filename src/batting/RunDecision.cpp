#include "batting/RunDecision.h"

namespace dm {

namespace {

// The distance bands, in metres.
constexpr float kTooNear = 1;
constexpr float kClose = 15;
constexpr float kMedium = 30;
constexpr float kFar = 38;
constexpr float kFarForAnother = 41;

/// A ball faster than this, in m/s, will reach its fielder sooner, so they want a little more time.
constexpr float kFastBall = 14;
constexpr float kFastBallMargin = 0.2F;

// Seconds until they look again.
constexpr float kQuickLook = 0.5F;
constexpr float kLongLook = 0.8F;

// They turn back only on this stretch of a run, in metres left, and only from a ball that is this near and
// will be fielded this soon.
constexpr float kFirstChanceToTurn = 17;
constexpr float kLastChanceToTurn = 15;
constexpr float kDangerousDistance = 20;
constexpr float kDangerousSeconds = 2;

bool IsClose(const RunView& view) {
    return view.ballDist >= kTooNear && view.ballDist <= kClose;
}

} // namespace

bool TakesFirstRun(const RunView& view, const RunTimings& timings) {
    const bool fast = view.ballSpeed > kFastBall;
    if (view.ballDist <= kClose) return !fast && IsClose(view) && view.interceptTime > timings.rTimingClose;

    const float beyondMedium = view.ballDist <= kFar ? timings.rTimingFar : timings.rTimingRisk;
    const float needed = view.ballDist <= kMedium ? timings.rTimingMed : beyondMedium;
    return view.interceptTime > needed + (fast ? kFastBallMargin : 0);
}

float SecondsToNextLook(const RunView& view, const RunTimings& timings) {
    return IsClose(view) && view.interceptTime < timings.rTimingClose ? kQuickLook : kLongLook;
}

bool TakesAnotherRun(const RunView& view, const RunTimings& timings) {
    if (view.ballDist <= kClose) return view.interceptTime > timings.rTimingCloseA;
    if (view.ballDist <= kMedium) return view.interceptTime > timings.rTimingMedA;
    return view.interceptTime >
           (view.ballDist <= kFarForAnother ? timings.rTimingFarA : timings.rTimingRiskA);
}

bool TurnsBack(const RunView& view, float metresLeft) {
    const bool earlyInTheRun = metresLeft >= kLastChanceToTurn && metresLeft <= kFirstChanceToTurn;
    return earlyInTheRun && view.interceptTime < kDangerousSeconds && view.ballDist <= kDangerousDistance;
}

} // namespace dm
