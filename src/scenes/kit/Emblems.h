#pragma once

#include "platform/ui/Sprite.h"

// Pictures that mean the same in the menus and in a match.
namespace dm::emblems {

enum class Challenge { SuperSixes, BoundaryFinder, BlockIt, SuperOver, Survival, Bottles };
inline constexpr int kChallengeCount = 6;

enum class Delivery { InSwing, OutSwing, OffSpin, WristSpin, Straight, Slow, Short, Hidden };

Sprite Of(Challenge challenge);
const char* TitleOf(Challenge challenge);
Sprite Of(Delivery delivery);

/// An atlas with a cell for each team number, after one for a side still unknown.
Sprite TeamBadges();

/// The ground from above with the fielders of plan 0 to 15, the bowler's end at the top.
Sprite FieldMap(int plan);

} // namespace dm::emblems
