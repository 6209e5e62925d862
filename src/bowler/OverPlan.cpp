/*
 * Picks the bowler of an over and says whether he may disguise a ball. Innings of one to three
 * overs follow the selected challenge, and other lengths read a fixed rotation. An empty bowler
 * number means that the present one carries on.
 */
#include "bowler/OverPlan.h"

#include "state/UnlockScript.h"
#include "state/Venues.h"

#include <array>
#include <span>

namespace dm {
namespace {

/// Stands for the fourth bowler, or for the sixth where the pitch turns.
constexpr int kByPitch = -1;
constexpr int kFourthBowler = 3;
constexpr int kSixthBowler = 5;
/// Takes any over that the rotation does not reach.
constexpr int kSpareBowler = 4;

constexpr std::array kFiveOverMatch{0, 1, 2, 4, 3};
constexpr std::array kTenOverMatch{0, 1, 2, kByPitch, 2, 4, kByPitch, 4, 1, 0};
constexpr std::array kT20OverMatch{0, 1, 0, 1, 2, 3, 2, kByPitch, 4, 3, 4, kByPitch, 4, 2, 4, 2, 1, 0, 1, 0};

OverPlan Rotation(std::span<const int> bowlers, int over, int venue) {
    const bool dustBowl = venue == kGardenVenue || venue == kGardenNightVenue;
    // In ten overs, over 3 holds `kByPitch` and so gives row 5 at the garden venues and row 3
    // elsewhere; an over past the list goes to row 4.
    const int row = over < std::ssize(bowlers) ? bowlers[over] : kSpareBowler;
    if (row == kByPitch) return {dustBowl ? kSixthBowler : kFourthBowler, true};
    return {row, true};
}

// The first flag that is set wins, so the order of the tests decides when several are. No ball may
// be disguised.
OverPlan OneOverMatch(const UnlockScript& challenge) {
    if (challenge.superOverL2) return {0};
    if (challenge.superOverL1 || challenge.superSixesL1) return {1};
    if (challenge.superBlockL1) return {0};
    return {challenge.superboundrysL1 ? 1 : 0};
}

OverPlan TwoOverMatch(int over, const UnlockScript& challenge) {
    const bool selected = challenge.superSixesL2 || challenge.superBlockL2 || challenge.superboundrysL2;
    if (!selected || over > 1) return {};
    // Only the block challenge allows a disguised ball, and not if the sixes one is set too.
    return {over, !challenge.superSixesL2 && challenge.superBlockL2};
}

OverPlan ThreeOverMatch(int over, const UnlockScript& challenge) {
    if (!challenge.survivalL1 || over > 2) return {std::nullopt, true};
    return {over, true};
}

} // namespace

OverPlan PlanOver(int gameLenght, int over, int venue, const UnlockScript& challenge) {
    switch (gameLenght) {
    case 1: return OneOverMatch(challenge);
    case 2: return TwoOverMatch(over, challenge);
    case 3: return ThreeOverMatch(over, challenge);
    case 5: return Rotation(kFiveOverMatch, over, venue);
    case 10: return Rotation(kTenOverMatch, over, venue);
    default: return Rotation(kT20OverMatch, over, venue);
    }
}

} // namespace dm
