/*
 * Turns a finished match or challenge into points, ranking points and stars by tables and
 * arithmetic, with no state of its own. A match goes through `MatchPayout`, which builds a base
 * from the difficulty and the opposition and hands it to the win, loss or tie formula. `ResultOf`
 * supplies the outcome in the form that function takes. The challenges have their own prize
 * functions, where an empty prize means that nothing was earned.
 */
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

// Taken off every reward of a player who faces less than the fastest bowling.
constexpr int kSlowPaceDeduction = 15;
constexpr int kNormalPaceDeduction = 5;

/// A win pays these Awesome points on top of a single innings' ranking points.
constexpr int kWinPoints = 40;
// A friendly that is not won pays only a share of its points: a quarter for a loss, a half for a tie.
constexpr int kFriendlyLossDivisor = 4;
constexpr int kFriendlyTieDivisor = 2;

/// Ranking points for a result, after one innings and after two.
struct RankPoints {
    int singleInnings;
    int bothInnings;

    int For(const Terms& terms) const { return terms.bothSidesBat ? bothInnings : singleInnings; }
};

constexpr RankPoints kCupWinRank{30, 65};
constexpr RankPoints kFriendlyWinRank{20, 45};
constexpr RankPoints kTieRank{10, 15};

constexpr ChallengePrize kTopPrize{3, 200, 30};
constexpr ChallengePrize kOnTargetPrize{2, 130, 15};
constexpr ChallengePrize kNearTargetPrize{1, 80, 10};
constexpr ChallengePrize kTiedOverPrize{1, 80, 15};

struct BottlesTier {
    int fewestKnocked;
    ChallengePrize prize;
};

// Ordered from the most bottles down, because the search stops at the first tier reached; the
// other way round, 7 bottles would earn the prize for 4.
constexpr BottlesTier kBottlesTiers[] = {{7, kTopPrize}, {5, {2, 60, 15}}, {4, {1, 30, 10}}};

bool PlayerBats(const Terms& terms) {
    return terms.bothSidesBat || !terms.playerBowling;
}

Bonus OppositionBonus(int team) {
    // Team 1 reads row 0. Team 0 wraps to a huge index and, like 16 and above, counts as a league
    // side.
    const auto index = static_cast<std::size_t>(team - 1);
    return index < kOppositionBonus.size() ? kOppositionBonus[index] : kLeagueSideBonus;
}

Bonus BattingBonus(const Terms& terms) {
    if (!PlayerBats(terms)) return {};
    if (terms.hardBatting) return kHardBattingBonus;
    return terms.easyBatting ? Bonus{} : kNormalBattingBonus;
}

Bonus BowlingBonus(const Terms& terms) {
    return terms.hardBowling && (terms.bothSidesBat || terms.playerBowling) ? kHardBowlingBonus : Bonus{};
}

int Deduction(const Terms& terms) {
    if (!PlayerBats(terms)) return 0;
    // With neither pace flag set the bowling is the slowest, which costs the most.
    if (terms.normalPace) return kNormalPaceDeduction;
    return terms.fastPace ? 0 : kSlowPaceDeduction;
}

// The deduction comes off both totals. A one-innings friendly with base 65 skill, 70 rank and
// deduction 5 turns 100 points into 100 + 65 + 20 + 40 - 5 = 220, and pays 70 + 20 - 5 = 85
// ranking points. With two innings the rank rises to 110, but the points stay at 220.
Payout WinPayout(const Terms& terms, const Base& base, int points) {
    const RankPoints rank = terms.friendly ? kFriendlyWinRank : kCupWinRank;
    return {.points = points + base.addedSkillPoints + rank.singleInnings + kWinPoints - base.deduction,
            .rankPoints = base.addedRankPoints + rank.For(terms) - base.deduction,
            .banksPoints = true,
            .banksRank = true};
}

// A loss outside a friendly keeps its points whole. In a friendly the skill bonus joins in only if
// `playerBowling` is set, and the division drops the remainder: (50 + 40) / 4 = 22.
Payout LossPayout(const Terms& terms, const Base& base, int points) {
    if (terms.friendly)
        points = (points + (terms.playerBowling ? base.addedSkillPoints : 0)) / kFriendlyLossDivisor;
    return {.points = points, .banksPoints = true};
}

Payout TiePayout(const Terms& terms, const Base& base, int points) {
    if (terms.friendly) points = (points + base.addedSkillPoints) / kFriendlyTieDivisor;
    // A one-innings friendly gets no tie bonus and is spared the deduction as well. Elsewhere the
    // bonus can turn negative: a single innings against the slowest bowling gives 10 - 15 = -5.
    const int bonus = terms.friendly && !terms.bothSidesBat ? 0 : kTieRank.For(terms) - base.deduction;
    return {
        .points = points, .rankPoints = base.addedRankPoints + bonus, .banksPoints = true, .banksRank = true};
}

} // namespace

Base BaseFor(const Terms& terms) {
    Base base{.deduction = Deduction(terms)};
    // The three bonuses add up. Hard batting and hard bowling over two innings against team 7 give
    // 50 + 30 + 30 = 110 skill and 40 + 30 + 40 = 110 rank.
    for (const Bonus& bonus : {BattingBonus(terms), BowlingBonus(terms), OppositionBonus(terms.opposition)}) {
        base.addedSkillPoints += bonus.skill;
        base.addedRankPoints += bonus.rank;
    }
    return base;
}

Outcome ResultOf(int total, int target, bool playerBowling) {
    if (total == target) return Outcome::Tie;
    // Passing the target is a win for the side that bats, so the answer flips when the player
    // bowls: 120 against a target of 100 is then a loss.
    return (total > target) != playerBowling ? Outcome::Win : Outcome::Loss;
}

Payout MatchPayout(Outcome result, const Terms& terms, int inningsPoints) {
    // Practice returns the points with neither bank flag set, so they do not count towards the
    // career.
    if (terms.practice) return {.points = inningsPoints};
    const Base base = BaseFor(terms);
    if (result == Outcome::Tie) return TiePayout(terms, base, inningsPoints);
    return result == Outcome::Win ? WinPayout(terms, base, inningsPoints)
                                  : LossPayout(terms, base, inningsPoints);
}

// With target 10 and margin 3, a count of 13 earns the top prize, 10 to 12 the second, 7 to 9 the
// third and 6 nothing. A margin of 0 leaves just the top prize or none.
ChallengePrize CountPrize(int count, int target, int margin) {
    if (count >= target + margin) return kTopPrize;
    if (count >= target) return kOnTargetPrize;
    return count >= target - margin ? kNearTargetPrize : ChallengePrize{};
}

ChallengePrize SuperOverPrize(Outcome result) {
    if (result == Outcome::Tie) return kTiedOverPrize;
    return result == Outcome::Win ? kTopPrize : ChallengePrize{};
}

ChallengePrize SurvivalPrize(bool survived) {
    return survived ? kTopPrize : ChallengePrize{};
}

ChallengePrize BottlesPrize(int knocked) {
    for (const BottlesTier& tier : kBottlesTiers) {
        if (knocked >= tier.fewestKnocked) return tier.prize;
    }
    return {};
}

} // namespace dm::rewards
