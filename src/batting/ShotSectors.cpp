/*
 * Maps a swipe's angle and the ball's x to a shot and to the way its timing is graded. ChooseShot
 * first splits off swipes close to straight down, then takes the first sector that contains the
 * angle. The batting hand picks the half of the sector, and the ball's line decides whether the
 * shot is graded.
 */
#include "batting/ShotSectors.h"

#include "batting/Interval.h"

#include <cmath>

namespace dm {
namespace {

using namespace intervals;
using enum ShotStarter;

struct HandedShot {
    ShotStarter starter;
    Interval line;                           ///< The ball's x, in metres, at which the shot is graded.
    std::optional<ShotStarter> offLine = {}; ///< Played instead at a ball outside `line`.
};

// Open and closed ends settle which sector owns a shared edge: 45 degrees belongs to the one that
// runs to 80, and 80 to the one that runs to 110.
struct Sector {
    Interval angle;
    HandedShot right;
    HandedShot left;
    bool isGlance = false;
};

// clang-format off
constexpr Sector kSectors[] = {
    {Closed(80, 110),        {StartRHRight, Above(0.03)},             {StartLHRight, Above(-0.3)}},
    {Closed(-110, -80),      {StartRHLeft, Below(0.3)},               {StartLHLeft, Below(-0.03)}},
    {Closed(-20, 20),        {StartUP, Closed(-0.05, 0.35)},          {StartLUP, Closed(-0.35, 0.05)}},
    {Open(20, 45),           {StartRHFrontRight, Closed(0.06, 0.65)}, {StartLHFrontRight, AtLeast(-0.2)}},
    {ClosedOpen(45, 80),     {StartRHUpRightRight, AtLeast(0.09), StartRHFrontRight},
                                                                      {StartLHUpRightRight, AtLeast(-0.2)}},
    {Open(-45, -20),         {StartRHFrontLeft, AtMost(0.2)},         {StartLHFrontLeft, Closed(-0.65, -0.05)}},
    {OpenClosed(-80, -45),   {StartRHUpLeftLeft, AtMost(0.2)},
                             {StartLHUpLeftLeft, AtMost(-0.09), StartLHFrontLeft}},
    {ClosedOpen(140, 170),   {StartRHBackRight, AtLeast(0.03)},       {StartLHBackRight, Closed(-0.07, 0.5)}, true},
    {Open(110, 140),         {StartRHBackRightRight, AtLeast(0.12)},  {StartLHBackRightRight, AtLeast(-0.1)}},
    {Open(-170, -140),       {StartRHBackLeft, Closed(-0.5, 0.07)},   {StartLHBackLeft, AtMost(-0.03)}, true},
    {ClosedOpen(-140, -120), {StartRHBackLeftLeft, AtMost(0)},        {StartLHBackLeftLeft, AtMost(-0.12)}},
};
// clang-format on

constexpr float kDownwardFromDegrees = 170;
constexpr Interval kReverseSweepLine = Closed(-0.22, 0.22);

ShotChoice DownwardShot(float ballX, bool leftHanded, bool powerMode) {
    if (!powerMode) return {.starter = leftHanded ? StartLLeave : StartRLeave, .isLeave = true};
    // In power mode the sweep is played wherever the ball is, but graded only within 0.22 of the
    // middle.
    return {leftHanded ? StartLRSweep : StartRRSweep,
            kReverseSweepLine.Contains(ballX) ? Grading::ReverseSweep : Grading::None};
}

ShotChoice SectorShot(const Sector& sector, float ballX, bool leftHanded) {
    const HandedShot& shot = leftHanded ? sector.left : sector.right;
    if (shot.line.Contains(ballX)) return {shot.starter, Grading::FrontFoot, sector.isGlance};
    // At 60 degrees with the ball at x 0.05, a right-hander falls short of the 0.09 limit and
    // plays StartRHFrontRight, ungraded. A sector without offLine keeps its own shot.
    return {shot.offLine.value_or(shot.starter), Grading::None, sector.isGlance};
}

} // namespace

std::optional<ShotChoice> ChooseShot(float angle, float ballX, bool leftHanded, bool powerMode) {
    // Straight down is both 180 and -180 degrees, hence the absolute value.
    if (std::abs(angle) >= kDownwardFromDegrees) return DownwardShot(ballX, leftHanded, powerMode);
    for (const Sector& sector : kSectors) {
        if (sector.angle.Contains(angle)) return SectorShot(sector, ballX, leftHanded);
    }
    // Reached for angles from -120 up to, but not including, -110.
    return std::nullopt;
}

} // namespace dm
