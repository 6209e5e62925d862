#pragma once

#include "state/BowlerType.h"

#include <string>

namespace dm {

/// One cricketer in a side's list of bowlers, batsmen or fielders. Never saved.
struct PlayerAtt {
    std::string name;     ///< Initial and surname; in a list of bowlers, followed by his kind: "(F)", "(LS)".
    int batLevel = 0;     ///< 0 to 5 (best).
    bool batType = false; ///< Left-handed; in a list of bowlers, left-arm.
    BowlerType bowlType = BowlerType::None;
    int bowlLevel = 0; ///< 0 to 5 (best).
    bool isWicky = false;
    int skinType = 0;        ///< 1 light, 2 black, 3 Indian, 4 medium.
    int aggression = 0;      ///< 1 to 5: how full his power meter is when he walks in.
    int brand = 0;           ///< 0 a plain bat, 1 to 6 the shop's brands.
    int maxBrand = 0;        ///< The highest level of that brand that he may carry.
    int batWeaknessPace = 0; ///< 1 to 7: the bowling plan that troubles him.
    int batWeaknessSpin = 0; ///< 1 to 7, likewise.
    int beard = 0;           ///< 0 clean-shaven, 1 to 7 a style.
    int beardColor = 0;      ///< 0 black, 1 brown, 2 light, 3 ginger.
};

} // namespace dm
