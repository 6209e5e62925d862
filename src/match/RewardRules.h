#pragma once

/// What a finished match or challenge pays, as plain functions of its set-up and its result.
namespace dm::rewards {

/// The parts of the match set-up and the settings that rewards depend on.
struct Terms {
    bool bothSidesBat = false;
    bool playerBowling = false;
    bool friendly = false;
    bool practice = false;
    bool hardBatting = false;
    bool easyBatting = false;
    bool hardBowling = false;
    bool normalPace = false;
    bool fastPace = false;
    /// The computer side's team number.
    int opposition = 0;
};

/// What the difficulty and the opposition add to a result, and what slower bowling takes off it.
struct Base {
    int addedSkillPoints = 0;
    int addedRankPoints = 0;
    int deduction = 0;

    bool operator==(const Base&) const = default;
};

enum class Outcome { Win, Loss, Tie };

struct Payout {
    /// The innings' Awesome points once the result is applied to them.
    int points = 0;
    int rankPoints = 0;
    /// The Awesome points, with those of a first innings, go into the career.
    bool banksPoints = false;
    /// The match's ranking points go into the career.
    bool banksRank = false;

    bool operator==(const Payout&) const = default;
};

struct ChallengePrize {
    int stars = 0;
    /// Before the deduction for slower bowling.
    int points = 0;
    int rankPoints = 0;

    bool operator==(const ChallengePrize&) const = default;
};

Base BaseFor(const Terms& terms);
/// The result from the player's point of view, whichever side chased.
Outcome ResultOf(int total, int target, bool playerBowling);
Payout MatchPayout(Outcome result, const Terms& terms, int inningsPoints);

/// Sixes, boundaries or blocks against a target, with `margin` between one star level and the next.
ChallengePrize CountPrize(int count, int target, int margin);
ChallengePrize SuperOverPrize(Outcome result);
ChallengePrize SurvivalPrize(bool survived);
ChallengePrize BottlesPrize(int knocked);

} // namespace dm::rewards
