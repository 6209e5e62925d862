/*
 * Turns a swipe into a hit ball. `FrontFootTiming` and `RSweep` both start with `GradeSwipe`,
 * which grades the ball's position and reports the swing, and both stop there on a miss. Otherwise
 * the grade picks a row of a quality table, random draws within that row give the angle, pace and
 * lift, and `InstanceBall` launches the ball and sends the camera after it.
 */
#include "batting/HitBallLaunch.h"
#include "batting/TouchInput.h"
#include "match/EventManager.h"
#include "match/NeutralScript.h"
#include "platform/device/Device.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

// `TouchInput`'s strokes: how a swipe's timing is graded, and what each grade sends off the bat.
namespace dm {
namespace {

using namespace intervals;

constexpr float kPowerLoft = 6; // m/s of upward speed that power mode adds
constexpr float kLowestHitMetres = 0.071F;
// Both ranges point behind the striker. Degrees run past 180, so a right-hander's sweep goes to
// the +x side and a left-hander's to the -x side.
constexpr Interval kRightHandersSweepDegrees = Closed(140, 175);
constexpr Interval kLeftHandersSweepDegrees = Closed(185, 230);

/// What a grade of timing makes of a shot. Speeds are m/s.
struct ShotQuality {
    const char* feedBack;
    Interval shotPower;
    Interval randomUp;
    float scatterDegrees;
    bool air;
    // A pointer to member, because the table is constant while the clips belong to each
    // `TouchInput`; it is resolved with `this->*` when the shot is played.
    SoundClip TouchInput::*clip;
    HitSound sound;
};

// clang-format off
/// By `TimingGrade`.
constexpr ShotQuality kShots[] = {
    {"  Great ", Closed(37, 39), Closed(10, 14.5), 0,  true,  &TouchInput::hitMax,  kSixSound},
    {" Good ",   Closed(31, 35), Closed(-2, 4.5),  0,  false, &TouchInput::hitHard, kFirmSound},
    {"Ok  ",     Closed(26, 29), Closed(-5, 2),    0,  false, &TouchInput::hitNorm, kPushSound},
    {" Early ",  Closed(8, 18),  Closed(-5, 15),   20, false, &TouchInput::hitNorm, kMishitSound},
    {" Late ",   Closed(8, 18),  Closed(2, 5),     20, false, &TouchInput::hitNorm, kUnnoticedMishitSound},
};

/// A slow ball gives a glance too little pace to carry, however well it is timed.
constexpr ShotQuality kGreatGlanceAtSpin =
    {" Good ",   Closed(31, 35), Closed(-2, 5),    0,  true,  &TouchInput::hitHard, kFirmSound};

struct SweepQuality {
    Interval shotPower;
    Interval randomUp;
    bool air;
    bool goesAnywhere;
};

/// By `TimingGrade`.
constexpr SweepQuality kReverseSweeps[] = {
    {Closed(33, 39), Closed(7, 13),  true,  false},
    {Closed(31, 35), Closed(5, 10),  true,  false},
    {Closed(23, 29), Closed(-1, 15), false, false},
    {Closed(3, 8),   Closed(-1, 45), false, true},
    {Closed(3, 8),   Closed(-1, 30), false, true},
};
// clang-format on

} // namespace

std::optional<TimingGrade> TouchInput::GradeSwipe() {
    // This comes before the grading, so a miss changes gravity too.
    SetGravity(kShotGravity);
    const TimingGrade grade = windows.Grade(ballPos.z);
    shotMade = grade != TimingGrade::Miss;
    // Cleared whatever the grade, so a caller that needs to know about a glance must read `spin`
    // before calling this.
    spin = false;
    ReportSwing(shotMade);
    return shotMade ? std::optional(grade) : std::nullopt;
}

void TouchInput::FrontFootTiming(float angle) {
    const bool glanceAtSpin = spin;
    const std::optional<TimingGrade> grade = GradeSwipe();
    if (!grade) return;
    const bool great = grade == TimingGrade::Great;
    // `Miss` has no row in the table; the return above keeps it from being used as an index.
    const ShotQuality& shot = great && glanceAtSpin ? kGreatGlanceAtSpin : kShots[static_cast<int>(*grade)];
    // A shot that already has its height gets no more from power mode. A Good shot drawn at 4.5
    // m/s upward leaves at 10.5 with power, while a Great one keeps its draw of 10 to 14.5.
    const bool alreadyLofted = great && !glanceAtSpin;
    const float powerUP = powerActive && !alreadyLofted ? kPowerLoft : 0;

    shot.sound.Play(*source, this->*shot.clip);
    shotMadeScript->callDeleShotMade();
    if (great && GameManager::Instance().gameVibration) Vibrate();
    // Only Early and Late scatter: aimed at 30 degrees, they leave somewhere between 10 and 50.
    InstanceBall({angle + RandomFloat(-shot.scatterDegrees, shot.scatterDegrees),
                  Draw(shot.shotPower) + batPower, Draw(shot.randomUp) + powerUP, shot.air});
    EventManager::Instance().feedBack = shot.feedBack;
    EventManager::Instance().Feedback();
}

void TouchInput::RSweep() {
    const std::optional<TimingGrade> grade = GradeSwipe();
    if (!grade) return;
    const SweepQuality& sweep = kReverseSweeps[static_cast<int>(*grade)];
    const Interval aimed = islefty ? kLeftHandersSweepDegrees : kRightHandersSweepDegrees;
    shotMadeScript->callDeleShotMade();
    // A mistimed sweep ignores the aimed range and may go in any direction. Power mode adds no
    // lift to sweeps, though the bat's power still adds pace.
    InstanceBall({Draw(sweep.goesAnywhere ? Closed(0, 360) : aimed), Draw(sweep.shotPower) + batPower,
                  Draw(sweep.randomUp), sweep.air});
}

void TouchInput::InstanceBall(const Hit& hit) {
    EventManager& referee = EventManager::Instance();
    referee.runDecided = false;
    referee.groundHit = false;
    // This raises `ballPos` itself, not a copy: a ball met at 0.03 m is launched from 0.071 m.
    ballPos.y = std::max(ballPos.y, kLowestHitMetres);
    LaunchHitBall(hitBall, ballPos, HitVelocity(hit.shotAngle, hit.shotPower, hit.randomUp), kWhite);
    FollowShot(ShotView(hit.shotAngle));
    // Follows the row's `air` flag and not the lift drawn, so an Early shot that goes up at 15 m/s
    // does not count as lofted.
    if (hit.air) referee.StartGroundColOff();
}

} // namespace dm
