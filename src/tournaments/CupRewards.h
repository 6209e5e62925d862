#pragma once

#include "state/CupMode.h"

namespace dm::cups {

/// What a trophy brings besides its unlock and its achievement.
struct Prize {
    int redos = 0;
    int points = 0;
};

Prize PrizeOf(CupMode mode);

/// Pays the prize, opens what the cup unlocks, reports its achievements and leaves the menu its notice.
void GiveReward(CupMode mode);

} // namespace dm::cups
