/*
 * Builds the timing windows outward from the z of perfect timing, adding each band to the edge of
 * the one inside it, and grades a ball's z against them.
 */
#include "batting/TimingWindows.h"

#include "batting/Interval.h"

namespace dm {
namespace {

using namespace intervals;

constexpr Interval kGreatHalfWidth = Closed(0.012, 0.482);
constexpr Interval kGoodWidth = AtLeast(0.015);
// However good the batsman, a ball that has reached the stumps cannot be hit.
constexpr Interval kLatestOkZ = Closed(-9.843, -6.947);
constexpr Interval kLatestContactZ = Closed(-9.963, -6.577);

} // namespace

TimingWindows TimingWindows::Of(const WindowSet& set, float skill, float spinDeduction) {
    const float sixTimingLimit = kGreatHalfWidth.Clamp(set.greatWindow + skill - spinDeduction);
    const float fourTimingLimit = kGoodWidth.Clamp(set.goodWindow + skill - spinDeduction);
    // With widths 0.02, 0.09, 0.43 and 0.25 and no skill or deduction, great runs from -7.22 to
    // -7.18, good from -7.31 to -7.09, ok from -7.74 to -6.66, and the outermost from -7.99 to
    // -6.41.
    TimingWindows windows;
    windows.greatMax = timingWindow + sixTimingLimit;
    windows.greatMin = timingWindow - sixTimingLimit;
    windows.goodMax = windows.greatMax + fourTimingLimit;
    windows.goodMin = windows.greatMin - fourTimingLimit;
    windows.okMax = windows.goodMax + (set.okWindow + skill);
    windows.okMin = kLatestOkZ.Clamp(windows.goodMin - (set.okWindow + skill));
    windows.earlyMax = windows.okMax + (set.earlyWindow + skill);
    windows.earlyMin = kLatestContactZ.Clamp(windows.okMin - (set.earlyWindow + skill));
    return windows;
}

TimingGrade TimingWindows::Grade(float ballZ) const {
    // The windows are nested, so the narrowest is tested first: a great ball lies within the good
    // and ok windows too.
    if (Closed(greatMin, greatMax).Contains(ballZ)) return TimingGrade::Great;
    if (Closed(goodMin, goodMax).Contains(ballZ)) return TimingGrade::Good;
    if (Closed(okMin, okMax).Contains(ballZ)) return TimingGrade::Ok;
    if (OpenClosed(okMax, earlyMax).Contains(ballZ)) return TimingGrade::Early;
    return ClosedOpen(earlyMin, okMin).Contains(ballZ) ? TimingGrade::Late : TimingGrade::Miss;
}

} // namespace dm
