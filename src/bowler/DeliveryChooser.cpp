/*
 * Draws the computer bowler's balls one at a time from constant tables of ranges and odds.
 * `Choose` runs a fixed chain: level bonuses, then length with its depth and a first speed, then
 * variation, line and final speed. Each stage leaves its result in members that later stages read
 * or overwrite, so the order matters. Two things outlast a ball: the count of short balls, and the
 * flag that the one disguised ball is spent.
 */
#include "bowler/DeliveryChooser.h"

#include "platform/scene/Random.h"

#include <algorithm>
#include <array>
#include <span>

namespace dm {
namespace {

/// Release speeds, m/s. The last letter is the bowler: fast, medium or spin. Before it stands the ball:
/// short, normal, or his change of pace.
struct SpeedTable {
    Span SF, NF, SlowF;
    Span SM, NM, SlowM;
    Span SS, NS, FastS;

    Span Short(BowlerType type) const { return IsSpin(type) ? SS : (type == BowlerType::Medium ? SM : SF); }
    Span Normal(BowlerType type) const { return IsSpin(type) ? NS : (type == BowlerType::Medium ? NM : NF); }
};

/// By `SpeedSetting`.
// clang-format off
constexpr std::array<SpeedTable, 3> kSpeedTables{{
    {.SF{36, 37},       .NF{34.3F, 35.3F}, .SlowF{30.5F, 31},
     .SM{31.5F, 32.5F}, .NM{30.2F, 31.2F}, .SlowM{27.3F, 28},
     .SS{21, 24},       .NS{19, 23},       .FastS{21, 24}},
    {.SF{38, 39.1F},    .NF{36.2F, 37.3F}, .SlowF{33.4F, 35},
     .SM{33.6F, 35.6F}, .NM{32, 33.5F},    .SlowM{29, 31.4F},
     .SS{21.5F, 25},    .NS{20, 24},       .FastS{21.5F, 25.5F}},
    {.SF{40, 42.5F},    .NF{38.5F, 41},    .SlowF{34.5F, 36.5F},
     .SM{36.5F, 37.8F}, .NM{34.2F, 36.3F}, .SlowM{30.5F, 33},
     .SS{22, 27},       .NS{20.5F, 25},    .FastS{23.3F, 27.5F}},
}};
// clang-format on

constexpr Span kTightMediumSlowerBall{31, 34};

struct Level {
    Span addedSpeed, swing, spin;
};

/// Bowler levels 1 to 5.
constexpr std::array<Level, 5> kLevels{{
    {{0.2F, 0.45F}, {0.45F, 0.95F}, {0.35F, 0.65F}},
    {{0.35F, 0.65F}, {0.95F, 1.75F}, {0.55F, 1}},
    {{0.55F, 0.99F}, {1.35F, 2.15F}, {0.8F, 1.25F}},
    {{0.85F, 1.25F}, {1.75F, 2.55F}, {1.15F, 1.6F}},
    {{1.25F, 1.65F}, {2.05F, 3.05F}, {1.45F, 1.9F}},
}};

/// Where along the pitch a length lies, as z.
struct LengthZ {
    Span pace, spin;
};

// The ball travels towards -z, so a lower z is a fuller ball. A spinner's good lengths overlap his
// normal short ones between -6.4 and -6.2.
constexpr LengthZ kGoodZ{.pace{-7, -4.05F}, .spin{-6.9F, -6.2F}};
constexpr LengthZ kFullZ{.pace{-9.5F, -7.05F}, .spin{-7.4F, -6.9F}};

/// Where short balls pitch, and the z below which a pace bowler's counts against the innings' allowance.
struct ShortZ {
    Span fast, medium, spin;
    float fastCountsBelow, mediumCountsBelow;
};

constexpr ShortZ kNormalShortZ{{-4, -3}, {-4, -2.3F}, {-6.4F, -6}, -3.5F, -3.4F};
constexpr ShortZ kTightShortZ{{-6, -3.8F}, {-6, -3.8F}, {-6.2F, -6}, -4, -4.2F};
/// Where a medium pacer pitches a short ball that the allowance no longer covers.
constexpr Span kCappedMediumZ{-4.2F, -3.5F};

// The highest rolls, of 100, that give a length.
constexpr int kShortUpTo = 20;
// Rolls of 1 to 20 are short, 21 to 67 good and 68 to 100 full: 20, 47 and 33 percent.
constexpr int kGoodUpTo = 67;
constexpr int kGoodInsteadOfShortUpTo = 65;

/// The variation for rolls up to `upTo`, above the band before.
struct Band {
    int upTo;
    DeliveryVariation variation;
};

using enum DeliveryVariation;
// The last `upTo` is also the number of sides rolled, so these are shares of 115, not of 100: 21
// for the slower ball, 38 for each swing and 18 for straight. They must ascend for the binary
// search.
constexpr Band kFastBands[] = {{21, SlowBall}, {59, OutSwing}, {97, InSwing}, {115, Straight}};
constexpr Band kMediumBands[] = {{30, SlowBall}, {64, OutSwing}, {97, InSwing}, {115, Straight}};
constexpr Band kLegSpinBands[] = {{20, Straight}, {79, LegBreak}, {100, Googly}};
constexpr Band kOffSpinBands[] = {{20, Straight}, {79, OffBreak}, {100, Doosra}};

constexpr int kTopLevel = 5;
constexpr int kHiddenDeliveryPercent = 34;
constexpr int kShortBallsPerInnings = 2;
/// Metres that a stock ball is aimed against its turn, for each unit of spin.
constexpr float kSpinCompensation = 0.05F;

float Draw(Span span) {
    return RandomFloat(span.from, span.to);
}

/// 1 to `sides`.
int Roll(int sides) {
    // Adds one so that the top side can come up, as the percentages and bands expect.
    return RandomInt(1, sides + 1);
}

const SpeedTable& TableFor(SpeedSetting setting) {
    return kSpeedTables[static_cast<int>(setting)];
}

const ShortZ& ShortZFor(bool tightLine) {
    return tightLine ? kTightShortZ : kNormalShortZ;
}

DeliveryVariation RollVariation(std::span<const Band> bands) {
    const int decisionRange = Roll(bands.back().upTo);
    // Finds the first band whose `upTo` is not below the roll: a fast bowler's 21 is still a
    // slower ball, 22 an out-swinger. The roll can't pass the last band, so there is a match to
    // dereference.
    return std::ranges::lower_bound(bands, decisionRange, {}, &Band::upTo)->variation;
}

Span SlowerBallSpeeds(const SpeedTable& table, bool medium, bool tightLine) {
    if (!medium) return table.SlowF;
    return tightLine ? kTightMediumSlowerBall : table.SlowM;
}

Span StraightBallSpeeds(const SpeedTable& table, bool medium) {
    if (medium) return {table.NF.from, table.SM.to};
    // A fast bowler's straight ball fills the gap between his slower ball and his short ball, 35
    // to 38 m/s at the normal setting.
    return {table.SlowF.to, table.SF.from};
}

} // namespace

ChosenDelivery DeliveryChooser::Choose(const Matchup& who, int bowlerLevel) {
    matchup = who;
    delivery = {};
    SetLevel(bowlerLevel);
    SetLenght();
    IsSpin(matchup.bowlerType) ? DeliveryTypeSpin() : DeliveryTypePace();
    // The roll was made with the length; up to 34 disguises the ball, at level 5 and only while
    // the flag is clear. The flag starts set, so nothing is disguised until `StartOver(true)`.
    delivery.hidden = bowlerLevel == kTopLevel && !hiddenDelivery && hDeliveryRange <= kHiddenDeliveryPercent;
    if (delivery.hidden) hiddenDelivery = true;
    return delivery;
}

void DeliveryChooser::SetLevel(int bowlerLevel) {
    // Clamping keeps the index inside the five rows: level 0 draws as level 1, and 7 as level 5.
    const Level& level = kLevels[std::clamp(bowlerLevel, 1, kTopLevel) - 1];
    addedSpeed = Draw(level.addedSpeed) + conditions.teamLevel;
    delivery.swing = Draw(level.swing) + conditions.teamLevel;
    delivery.spin = Draw(level.spin) + conditions.teamLevel;
}

void DeliveryChooser::SetLenght() {
    const int decisionRange = Roll(100);
    if (decisionRange <= kShortUpTo) return ShortLength();
    decisionRange <= kGoodUpTo ? GoodLength() : FullLength();
}

void DeliveryChooser::StartLength(DeliveryLength length) {
    delivery.length = length;
    hDeliveryRange = Roll(100);
}

void DeliveryChooser::GoodLength() {
    PitchUp(DeliveryLength::Good, kGoodZ.pace, kGoodZ.spin);
}

void DeliveryChooser::FullLength() {
    PitchUp(DeliveryLength::Full, kFullZ.pace, kFullZ.spin);
}

void DeliveryChooser::PitchUp(DeliveryLength length, Span paceZ, Span spinZ) {
    StartLength(length);
    delivery.target.z = Draw(IsSpin(matchup.bowlerType) ? spinZ : paceZ);
    // A first speed only: a pace bowler's slower or straight ball and a spinner's straight ball
    // replace it later.
    deliverySpeed = Draw(TableFor(conditions.speedSetting).Normal(matchup.bowlerType));
}

void DeliveryChooser::ShortLength() {
    StartLength(DeliveryLength::Short);
    if (IsSpin(matchup.bowlerType)) {
        delivery.target.z = Draw(ShortZFor(conditions.tightLine).spin);
    } else if (matchup.bowlerType == BowlerType::Medium) {
        ShortMediumBall();
    } else if (noOfShortball < kShortBallsPerInnings) {
        ShortFastBall();
    } else {
        // Leaves at once, since the short-ball speed below would overwrite the one that `PitchUp`
        // has just drawn.
        return Roll(100) <= kGoodInsteadOfShortUpTo ? GoodLength() : FullLength();
    }
    deliverySpeed = Draw(TableFor(conditions.speedSetting).Short(matchup.bowlerType));
}

void DeliveryChooser::ShortFastBall() {
    const ShortZ& shortZ = ShortZFor(conditions.tightLine);
    delivery.target.z = Draw(shortZ.fast);
    // On a normal line z falls between -4 and -3, so a ball at -3.8 uses up allowance and one at
    // -3.2 is free. Fast and medium bowlers share the count.
    if (delivery.target.z < shortZ.fastCountsBelow) ++noOfShortball;
}

void DeliveryChooser::ShortMediumBall() {
    const ShortZ& shortZ = ShortZFor(conditions.tightLine);
    delivery.target.z = Draw(shortZ.medium);
    if (delivery.target.z >= shortZ.mediumCountsBelow) return;
    if (noOfShortball < kShortBallsPerInnings) {
        ++noOfShortball;
    } else if (!conditions.tightLine) {
        delivery.target.z = Draw(kCappedMediumZ);
    }
}

void DeliveryChooser::DeliveryTypePace() {
    const bool medium = matchup.bowlerType == BowlerType::Medium;
    const SpeedTable& table = TableFor(conditions.speedSetting);
    delivery.variation = RollVariation(medium ? kMediumBands : kFastBands);
    delivery.target.x = Draw(PaceLine(matchup, delivery.variation, delivery.length, conditions.tightLine));
    if (delivery.variation == SlowBall) {
        deliverySpeed = Draw(SlowerBallSpeeds(table, medium, conditions.tightLine));
    } else if (delivery.variation == Straight) {
        deliverySpeed = Draw(StraightBallSpeeds(table, medium));
    }
    // At the normal setting a fast bowler's good-length swinger of level 5 leaves at 37.45 to
    // 38.95 m/s before the side's and the venue's shares.
    delivery.finalDeliverySpeed = deliverySpeed + addedSpeed + conditions.addPitchSpeed;
}

void DeliveryChooser::DeliveryTypeSpin() {
    delivery.variation =
        RollVariation(matchup.bowlerType == BowlerType::LegSpin ? kLegSpinBands : kOffSpinBands);
    delivery.target.x = Draw(SpinLine(matchup, delivery.variation, delivery.target.z));
    // A leg break moves towards -x, so it is aimed further to +x, and an off break the other way.
    // With spin 1.8 the shift is 0.09 m.
    const float spinCompensation = delivery.spin * kSpinCompensation;
    if (delivery.variation == LegBreak) delivery.target.x += spinCompensation;
    if (delivery.variation == OffBreak) delivery.target.x -= spinCompensation;
    if (delivery.variation == Straight) {
        // Among spin balls, only the straight one gets the level's added speed.
        deliverySpeed = Draw(TableFor(conditions.speedSetting).FastS) + addedSpeed;
    }
    const float addPitchSpinSpeed = conditions.addPitchSpeed / 2;
    delivery.finalDeliverySpeed = deliverySpeed + addPitchSpinSpeed;
}

} // namespace dm
