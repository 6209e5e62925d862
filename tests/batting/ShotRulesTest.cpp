/*
 * Checks two lookups without starting a match: ChooseShot, which turns a swipe angle and the
 * ball's sideways position into a shot and a grading, and TimingWindows, which turns the ball's z
 * into a timing grade. The cases are tables run through a loop, with rows picked to sit on either
 * side of a boundary. Each row stands alone, so a failure points at one rule.
 */
#include "batting/ShotSectors.h"
#include "batting/TimingWindows.h"

#include <gtest/gtest.h>

namespace dm::test {
namespace {

using enum ShotStarter;

constexpr WindowSet kNormal{0.02F, 0.09F, 0.43F, 0.25F};

// Neighbouring whole degrees such as 20 and 21 or 110 and 111 pin where one sector stops and the
// next starts. At -115 and -120 the result must be empty, not the nearest shot.
TEST(ShotSectors, EachEdgeBelongsToOneSector) {
    const struct {
        float angle;
        std::optional<ShotStarter> starter;
    } cases[] = {
        {20, StartUP},
        {-20, StartUP},
        {21, StartRHFrontRight},
        {45, StartRHUpRightRight},
        {80, StartRHRight},
        {110, StartRHRight},
        {111, StartRHBackRightRight},
        {140, StartRHBackRight},
        {170, StartRLeave},
        {180, StartRLeave},
        {-21, StartRHFrontLeft},
        {-45, StartRHUpLeftLeft},
        {-80, StartRHLeft},
        {-110, StartRHLeft},
        {-115, std::nullopt},
        {-120, std::nullopt},
        {-140, StartRHBackLeftLeft},
        {-141, StartRHBackLeft},
        {-170, StartRLeave},
    };
    for (const auto& [angle, starter] : cases) {
        const std::optional<ShotChoice> shot = ChooseShot(angle, 0.15F, false, false);
        EXPECT_EQ(shot ? std::optional(shot->starter) : std::nullopt, starter) << angle;
    }
}

// The line picks the starter as well as the grading: at 60 degrees a ball at 0.05 gives
// StartRHFrontRight ungraded, while 0.09 gives StartRHUpRightRight and FrontFoot.
TEST(ShotSectors, OnlyABallInTheShotsLineIsGraded) {
    const struct {
        float angle, ballX;
        bool leftHanded, powerMode;
        ShotStarter starter;
        Grading grading;
    } cases[] = {
        {60, 0.05F, false, false, StartRHFrontRight, Grading::None},
        {60, 0.09F, false, false, StartRHUpRightRight, Grading::FrontFoot},
        {-60, -0.05F, true, false, StartLHFrontLeft, Grading::None},
        {-60, -0.09F, true, false, StartLHUpLeftLeft, Grading::FrontFoot},
        {90, 0.03F, false, false, StartRHRight, Grading::None},
        {90, 0.03F, true, false, StartLHRight, Grading::FrontFoot},
        {180, 0, true, false, StartLLeave, Grading::None},
        {180, 0.22F, false, true, StartRRSweep, Grading::ReverseSweep},
        {180, 0.3F, true, true, StartLRSweep, Grading::None},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.angle << " degrees at x " << each.ballX);
        const ShotChoice shot = ChooseShot(each.angle, each.ballX, each.leftHanded, each.powerMode).value();
        EXPECT_EQ(shot.starter, each.starter);
        EXPECT_EQ(shot.grading, each.grading);
    }
}

TEST(TimingWindows, GradesByWhereTheBallIs) {
    using enum TimingGrade;
    const TimingWindows windows = TimingWindows::Of(kNormal, 0, 0);
    // The edges come from the windows themselves, so each exact comparison uses the very float
    // that Grade compares with. Early lies above the great band and Late below it: -6.5 is Early,
    // -7.9 is Late.
    const std::pair<float, TimingGrade> cases[] = {
        {-7.2F, Great}, {windows.greatMin, Great}, {-7.1F, Good},  {windows.goodMax, Good},
        {-7, Ok},       {windows.okMin, Ok},       {-6.5F, Early}, {windows.earlyMax, Early},
        {-7.9F, Late},  {windows.earlyMin, Late},  {-6.3F, Miss},  {-8, Miss},
    };
    for (const auto& [z, grade] : cases) EXPECT_EQ(windows.Grade(z), grade) << z;
}

TEST(TimingWindows, SpinNarrowsThemButNeverShutsThem) {
    const TimingWindows windows = TimingWindows::Of(kNormal, 0.1F, 0.25F);
    EXPECT_NEAR(windows.greatMax - windows.greatMin, 0.024F, 1e-5F);
    EXPECT_NEAR(windows.goodMax - windows.greatMax, 0.015F, 1e-5F);
    EXPECT_NEAR(windows.okMax - windows.goodMax, 0.53F, 1e-5F);
}

} // namespace
} // namespace dm::test
