/*
 * Finds bat levels through a table of member pointers, so that separately named flags can be
 * reached by brand and level, and tells which venues are open.
 */
#include "state/UnlockScript.h"

#include "state/Venues.h"

namespace dm {
namespace {

constexpr int kFirstBoughtLevel = 2;

bool UnlockScript::*BatFlag(int brand, int level) {
    using U = UnlockScript;
    using Levels = std::array<bool U::*, U::kMaxBatLevel - kFirstBoughtLevel + 1>;
    static constexpr std::array<Levels, U::kBatBrandCount> kFlags{{
        {&U::aL2, &U::aL3, &U::aL4, &U::aL5},
        {&U::bL2, &U::bL3, &U::bL4, &U::bL5},
        {&U::cL2, &U::cL3, &U::cL4, &U::cL5},
        {&U::dL2, &U::dL3, &U::dL4, &U::dL5},
        {&U::eL2, &U::eL3, &U::eL4, &U::eL5},
        {&U::fL2, &U::fL3, &U::fL4, &U::fL5},
    }};
    // Brand 3 at level 4 is row 2, column 2, which is `cL4`. A brand or level outside the table
    // throws.
    return kFlags.at(brand - 1).at(level - kFirstBoughtLevel);
}

} // namespace

bool& UnlockScript::BatLevelBought(int brand, int level) {
    return this->*BatFlag(brand, level);
}

int UnlockScript::BatLevel(int brand) const {
    if (brand < 1 || brand > kBatBrandCount) return 1;
    // Counts down from 5, so the highest flag set decides even if a lower one is not.
    int level = kMaxBatLevel;
    while (level >= kFirstBoughtLevel && !(this->*BatFlag(brand, level))) --level;
    return level;
}

bool UnlockScript::IsVenueOpen(int venue) const {
    switch (venue) {
    case kGardenNightVenue: return StadiumCNight;
    case kArenaNightVenue: return StadiumDNight;
    case kEdenOvalVenue: return stadiumE;
    // Any number not listed above counts as open.
    default: return true;
    }
}

} // namespace dm
