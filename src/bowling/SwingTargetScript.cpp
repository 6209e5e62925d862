/*
 * Places the batsman's target from the ball position that is written into `swingTrackerPos`. While
 * a ball is live, `LateUpdate` copies that position, clamped to the box. `startResetPos` stops the
 * copying and starts a slow drift, and `swingReady` ends both for the next ball.
 */
#include "bowling/SwingTargetScript.h"

namespace dm {
namespace {

constexpr Vec3 resetPostion{0, 0.5F, 1};
constexpr float kPastTheBatZ = -9.5F;
constexpr float kAtRestMetres = 0.3F;
constexpr float kDriftPerSecond = 0.5F;
constexpr const char* kDriftTag = "resetStop";

} // namespace

void SwingTargetScript::Start() {
    swingTrackerPos = Object().Position();
}

void SwingTargetScript::LateUpdate() {
    // Before the ball arrives the target waits at the near edge of the box: a ball at z -3 puts it
    // at -8.
    if (swingTrackerPos.z <= kPastTheBatZ || reseting || freeze) return;
    Object().SetPosition({Clamp(swingTrackerPos.x, xClamp, xClampMax),
                          Clamp(swingTrackerPos.y, yClamp, yClampMax),
                          Clamp(swingTrackerPos.z, zClamp, zClampMax)});
}

void SwingTargetScript::startResetPos() {
    Log("start Reset swingPos");
    reseting = true;
    Schedule(resetPos(), {.tag = kDriftTag});
}

Routine SwingTargetScript::resetPos() {
    while (Distance(resetPostion, swingTrackerPos) > kAtRestMetres) {
        // Each step covers a share of the remaining gap, so the drift slows as it nears rest. At
        // 60 frames a second, 3 metres away, a step is 2.5 cm.
        Object().SetPosition(Lerp(Object().Position(), resetPostion, FrameTime() * kDriftPerSecond));
        co_await NextFrame{};
    }
    Log("Reset swingPos done");
}

void SwingTargetScript::swingReady() {
    Log("swingReady");
    reseting = false;
    KillScheduled(kDriftTag);
    swingTrackerPos = resetPostion;
    Object().SetPosition(resetPostion);
}

} // namespace dm
