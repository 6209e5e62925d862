#pragma once

#include "state/TeamTable.h"

#include <optional>

// A team's numbers in bowling, fielding and batting, which its level-ups raise.
namespace dm {

struct BowlingSkill {
    int number;
    float upgrade; ///< 0 without level-ups, 1 with all five.
};

struct FieldingSkill {
    int number;
    float acceleration;
    float stopping;
};

struct BattingSkill {
    int number;
    float glanceHeight;
    int slog;
    float timingBonus;
};

// A team's numbers in one skill at a level from 0 to 5, growing from `base`; none at any other level.
// The all-stars have the same numbers whatever their level.
std::optional<BowlingSkill> BowlingAt(int team, int base, int level);
std::optional<FieldingSkill> FieldingAt(int team, int base, int level);
std::optional<BattingSkill> BattingAt(int team, int base, int level);

} // namespace dm
