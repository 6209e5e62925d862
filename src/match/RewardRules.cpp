#include "match/RewardRules.h"

#include <array>

namespace dm::rewards {
namespace {

struct Bonus {
    int skill = 0;
    int rank = 0;
};

/// For the national sides and the all-stars, by team number from 1.
constexpr std::array<Bonus, 15> kOppositionBonus{{
    {40, 50},
    {40, 50},
    {40, 50},
    {40, 50},
    {35, 45},
    {30, 40},
    {30, 40},
    {25, 30},
    {20, 25},
    {15, 20},
    {10, 15},
    {5, 10},
    {5, 10},
    {5, 10},
    {40, 40},
}};
constexpr Bonus kLeagueSideBonus{20, 30};
constexpr Bonus kHardBattingBonus{50, 40};
constexpr Bonus kNormalBattingBonus{25, 20};
constexpr Bonus kHardBowlingBonus{30, 30};
constexpr int kWinPoints = 40;
constexpr ChallengePrize kTopPrize{3, 200, 30};

bool PlayerBats(const Terms& terms) {
    return terms.bothSidesBat || !terms.playerBowling;
}

Bonus OppositionBonus(int team) {
    const auto index = static_cast<std::size_t>(team - 1);
    return index < kOppositionBonus.size() ? kOppositionBonus[index] : kLeagueSideBonus;
}

Bonus BattingBonus(const Terms& terms) {
    if (!PlayerBats(terms)) {
        return {};
    }
    if (terms.hardBatting) {
        return kHardBattingBonus;
    }
    return terms.easyBatting ? Bonus{} : kNormalBattingBonus;
}

Bonus BowlingBonus(const Terms& terms) {
    return terms.hardBowling && (terms.bothSidesBat || terms.playerBowling) ? kHardBowlingBonus : Bonus{};
}

int Deduction(const Terms& terms) {
    if (!PlayerBats(terms)) {
        return 0;
    }
    if (terms.normalPace) {
        return 5;
    }
    return terms.fastPace ? 0 : 15;
}

Payout WinPayout(const Terms& terms, const Base& base, int points) {
    const int bonus = terms.friendly ? 20 : 30;
    const int fullMatchBonus = terms.friendly ? 45 : 65;
    return {points + base.addedSkillPoints + bonus - base.deduction + kWinPoints,
            base.addedRankPoints + (terms.bothSidesBat ? fullMatchBonus : bonus) - base.deduction, true,
            true};
}

Payout LossPayout(const Terms& terms, const Base& base, int points) {
    if (terms.friendly) {
        points = (points + (terms.playerBowling ? base.addedSkillPoints : 0)) / 4;
    }
    return {points, 0, true, false};
}

Payout TiePayout(const Terms& terms, const Base& base, int points) {
    if (terms.friendly) {
        points = (points + base.addedSkillPoints) / 2;
    }
    if (terms.friendly && !terms.bothSidesBat) {
        return {points, base.addedRankPoints, true, true};
    }
    return {points, base.addedRankPoints + (terms.bothSidesBat ? 15 : 10) - base.deduction, true, true};
}

} // namespace

Base BaseFor(const Terms& terms) {
    Base base{.deduction = Deduction(terms)};
    for (const Bonus& bonus : {BattingBonus(terms), BowlingBonus(terms), OppositionBonus(terms.opposition)}) {
        base.addedSkillPoints += bonus.skill;
        base.addedRankPoints += bonus.rank;
    }
    return base;
}

Outcome ResultOf(int total, int target, bool playerBowling) {
    if (total == target) {
        return Outcome::Tie;
    }
    return (total > target) != playerBowling ? Outcome::Win : Outcome::Loss;
}

Payout MatchPayout(Outcome result, const Terms& terms, int inningsPoints) {
    if (terms.practice) {
        return {.points = inningsPoints};
    }
    const Base base = BaseFor(terms);
    if (result == Outcome::Tie) {
        return TiePayout(terms, base, inningsPoints);
    }
    return result == Outcome::Win ? WinPayout(terms, base, inningsPoints)
                                  : LossPayout(terms, base, inningsPoints);
}

ChallengePrize CountPrize(int count, int target, int margin) {
    if (count >= target + margin) {
        return kTopPrize;
    }
    if (count >= target) {
        return {2, 130, 15};
    }
    return count >= target - margin ? ChallengePrize{1, 80, 10} : ChallengePrize{};
}

ChallengePrize SuperOverPrize(Outcome result) {
    if (result == Outcome::Tie) {
        return {1, 80, 15};
    }
    return result == Outcome::Win ? kTopPrize : ChallengePrize{};
}

ChallengePrize SurvivalPrize(bool survived) {
    return survived ? kTopPrize : ChallengePrize{};
}

ChallengePrize BottlesPrize(int knocked) {
    if (knocked >= 7) {
        return kTopPrize;
    }
    if (knocked >= 5) {
        return {2, 60, 15};
    }
    return knocked == 4 ? ChallengePrize{1, 30, 10} : ChallengePrize{};
}

} // namespace dm::rewards
