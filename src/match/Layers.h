#pragma once

#include "platform/physics/Collider.h"

/// The match's collision layers. No zone tests what entered it, so what a collider meets is game logic.
namespace dm::layers {

/// The bowled ball, also after it has touched the bat or the pads.
constexpr LayerMask kDelivered = 1U << 0;
/// The ball that replaces it when a shot is timed.
constexpr LayerMask kStruck = 1U << 1;
constexpr LayerMask kThrown = 1U << 2;
/// A hand that carries the ball to the stumps.
constexpr LayerMask kHand = 1U << 3;
constexpr LayerMask kBottle = 1U << 4;
/// The nine outfielders' detection capsules, which a ball searches for someone to send after it.
constexpr LayerMask kFielder = 1U << 5;

constexpr LayerMask kUnfielded = kDelivered | kStruck;
constexpr LayerMask kAnyBall = kDelivered | kStruck | kThrown;

} // namespace dm::layers
