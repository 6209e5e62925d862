#pragma once

namespace dm {

enum class TimingGrade { Great, Good, Ok, Early, Late, Miss };

/// Widths of the timing windows in metres along the pitch: half the great window, and each further band.
struct WindowSet {
    float greatWindow = 0;
    float goodWindow = 0;
    float okWindow = 0;
    float earlyWindow = 0;
};

/// Four nested stretches of the pitch. Where the ball is when the player swipes grades his timing; it comes
/// from larger z, so a larger z is an earlier swipe.
struct TimingWindows {
    /// The z of perfect timing.
    static constexpr float timingWindow = -7.2F;

    /// `skill` widens every window; `spinDeduction` narrows the great and good ones.
    static TimingWindows Of(const WindowSet& set, float skill, float spinDeduction);

    TimingGrade Grade(float ballZ) const;

    float greatMin = 0, greatMax = 0;
    float goodMin = 0, goodMax = 0;
    float okMin = 0, okMax = 0;
    float earlyMin = 0, earlyMax = 0;
};

} // namespace dm
