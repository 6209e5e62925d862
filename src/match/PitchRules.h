#pragma once

#include "bowler/Delivery.h"

/// How each venue's pitch plays, and which way each variation moves the ball.
namespace dm::pitchplay {

struct Character {
    float pitchSpeed = 2; ///< m/s added to a delivery.
    float swingAssist = 2;
    float spinAssist = 0.5F;
    float airSwingAssist = 2; ///< For the swing after the bounce.
};

/// What a ball's drag and angular drag become once the pitch has had it.
constexpr float kDrag = 0.08F;
constexpr float kAngularDrag = 0.35F;

Character CharacterOf(int venue);
/// Along x: -1, 1, or 0 for a ball that does not swing.
float SwingDirection(DeliveryVariation variation);
/// The share of the bowler's spin that turns the ball, signed along x.
float TurnShare(DeliveryVariation variation);

} // namespace dm::pitchplay
