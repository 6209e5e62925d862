/*
 * Ties each challenge level to the progress fields that hold its selection, its stars and what it
 * opens, in one table that both the lookup and the star total walk.
 */
#include "match/Challenges.h"

#include "state/UnlockScript.h"

namespace dm {

namespace {

using enum ChallengeKind;
using U = UnlockScript;

// A row without a fourth entry opens nothing, as its `opens` stays null.
constexpr ChallengeLevel kLevels[] = {
    {Sixes, &U::superSixesL1, &U::sixesStars, &U::superSixesL2Unlocked},
    {Sixes, &U::superSixesL2, &U::sixesStarsL2},
    {Boundaries, &U::superboundrysL1, &U::boundryStars, &U::superboundrysL2Unlocked},
    {Boundaries, &U::superboundrysL2, &U::boundryStarsL2},
    {Blocks, &U::superBlockL1, &U::blockStars, &U::superBlockL2Unlocked},
    {Blocks, &U::superBlockL2, &U::blockStarsL2},
    {SuperOver, &U::superOverL1, &U::overStars, &U::superOverL2Unlocked},
    {SuperOver, &U::superOverL2, &U::overStarsL2},
    {Survival, &U::survivalL1, &U::survivalStars, &U::survivalL2Unlocked},
    {Survival, &U::survivalL2, &U::survivalStarsL2, &U::survivalL3Unlocked},
    {Survival, &U::survivalL3, &U::survivalStarsL3},
    {Bottles, &U::bottles, &U::bottleStars},
};

} // namespace

std::span<const ChallengeLevel> ChallengeLevels() {
    return kLevels;
}

const ChallengeLevel* SelectedChallenge(const UnlockScript& progress) {
    // If several levels are marked as selected, the first in table order is returned. The pointer
    // stays valid, since the table lives as long as the program.
    for (const ChallengeLevel& level : kLevels) {
        if (progress.*level.selected) return &level;
    }
    return nullptr;
}

int TotalStars(const UnlockScript& progress) {
    int total = 0;
    for (const ChallengeLevel& level : kLevels) total += progress.*level.stars;
    return total;
}

} // namespace dm
