/*
 * Sets the thresholds for the ball while the player bats, and gives the camera the ball's position
 * each frame before StruckBall does its own update.
 */
#include "match/HitBall.h"

#include "batting/FollowCamera.h"
#include "platform/Platform.h"

namespace dm {

HitBall::HitBall()
    : StruckBall({.stopThreshold = 0.21F,
                  .restRadius = 13.5F,
                  .contactRestRadius = 15.6F,
                  .alertSpeed = 3,
                  .castCheckFielders = 4},
                 50) {}

void HitBall::Start() {
    StruckBall::Start();
    camera = FindByTag<FollowCamera>("MainCamera");
}

void HitBall::FrameUpdate() {
    camera->ballPos = Object().Position();
    StruckBall::FrameUpdate();
}

} // namespace dm
