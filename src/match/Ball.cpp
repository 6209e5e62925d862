/*
 * Tunes the shared delivery behaviour for a ball bowled to the player and hands its position to
 * the shot animations each frame. Both overrides run the base step first, and Start must find
 * shotAnim before FrameUpdate uses it.
 */
#include "match/Ball.h"

#include "batting/ShotAnimationsAll.h"
#include "platform/Platform.h"

namespace dm {

Ball::Ball()
    : DeliveredBall({.stopThreshold = 0.21F,
                     .restRadius = 15.5F,
                     .contactRestRadius = 15.3F,
                     .alertSpeed = 3,
                     .looseAlertSpeed = 1.5F,
                     .castCheckFielders = 4},
                    {.atRelease = 49, .afterBounce = 45, .afterBatOrPads = 33}) {}

void Ball::Start() {
    DeliveredBall::Start();
    shotAnim = FindByTag<ShotAnimationsAll>("ShotAnimTag");
}

void Ball::FrameUpdate() {
    DeliveredBall::FrameUpdate();
    shotAnim->batPosition = Object().Position();
}

} // namespace dm
