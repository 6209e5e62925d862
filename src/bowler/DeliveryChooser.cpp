#include "bowler/DeliveryChooser.h"

#include "platform/scene/Random.h"

#include <algorithm>
#include <array>

namespace dm {
namespace {

/// One kind of bowler's speeds, m/s. His change of pace is a pace bowler's slower ball, a spinner's quicker
/// one.
struct Speeds {
    Span shortBall, normal, changeOfPace;
};

struct SpeedTable {
    Speeds fast, medium, spin;

    const Speeds& Of(BowlerType type) const {
        if (IsSpin(type)) return spin;
        return type == BowlerType::Medium ? medium : fast;
    }
};

/// By `SpeedSetting`.
constexpr std::array<SpeedTable, 3> kSpeedTables{{
    {.fast{{36, 37}, {34.3F, 35.3F}, {30.5F, 31}},
     .medium{{31.5F, 32.5F}, {30.2F, 31.2F}, {27.3F, 28}},
     .spin{{21, 24}, {19, 23}, {21, 24}}},
    {.fast{{38, 39.1F}, {36.2F, 37.3F}, {33.4F, 35}},
     .medium{{33.6F, 35.6F}, {32, 33.5F}, {29, 31.4F}},
     .spin{{21.5F, 25}, {20, 24}, {21.5F, 25.5F}}},
    {.fast{{40, 42.5F}, {38.5F, 41}, {34.5F, 36.5F}},
     .medium{{36.5F, 37.8F}, {34.2F, 36.3F}, {30.5F, 33}},
     .spin{{22, 27}, {20.5F, 25}, {23.3F, 27.5F}}},
}};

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

constexpr int kTopLevel = 5;
constexpr int kHiddenDeliveryPercent = 34;
constexpr int kShortBallsPerInnings = 2;
constexpr Span kTightShortZ{-6, -3.8F};
/// Metres that a stock ball is aimed against its turn, for each unit of spin.
constexpr float kSpinCompensation = 0.05F;

float Draw(Span span) {
    return RandomFloat(span.from, span.to);
}

/// 1 to `sides`.
int Roll(int sides) {
    return RandomInt(1, sides + 1);
}

const SpeedTable& TableFor(SpeedSetting setting) {
    return kSpeedTables[static_cast<int>(setting)];
}

DeliveryVariation RollPaceVariation(bool medium) {
    const int decisionRange = Roll(115);
    if (decisionRange <= (medium ? 30 : 21)) return DeliveryVariation::SlowBall;
    if (decisionRange <= (medium ? 64 : 59)) return DeliveryVariation::OutSwing;
    return decisionRange <= 97 ? DeliveryVariation::InSwing : DeliveryVariation::Straight;
}

DeliveryVariation RollSpinVariation(bool legSpinner) {
    const int decisionRange = Roll(100);
    if (decisionRange <= 20) return DeliveryVariation::Straight;
    if (decisionRange <= 79) return legSpinner ? DeliveryVariation::LegBreak : DeliveryVariation::OffBreak;
    return legSpinner ? DeliveryVariation::Googly : DeliveryVariation::Doosra;
}

Span SlowerBallSpeeds(const SpeedTable& table, bool medium, bool tightLine) {
    if (!medium) return table.fast.changeOfPace;
    return tightLine ? kTightMediumSlowerBall : table.medium.changeOfPace;
}

Span StraightBallSpeeds(const SpeedTable& table, bool medium) {
    if (medium) return {table.fast.normal.from, table.medium.shortBall.to};
    return {table.fast.changeOfPace.to, table.fast.shortBall.from};
}

} // namespace

ChosenDelivery DeliveryChooser::Choose(const Matchup& who, int bowlerLevel) {
    matchup = who;
    delivery = {};
    SetLevel(bowlerLevel);
    SetLenght();
    IsSpin(matchup.bowlerType) ? DeliveryTypeSpin() : DeliveryTypePace();
    delivery.hidden = bowlerLevel == kTopLevel && !hiddenDelivery && hDeliveryRange <= kHiddenDeliveryPercent;
    if (delivery.hidden) hiddenDelivery = true;
    return delivery;
}

void DeliveryChooser::SetLevel(int bowlerLevel) {
    const Level& level = kLevels[std::clamp(bowlerLevel, 1, kTopLevel) - 1];
    addedSpeed = Draw(level.addedSpeed) + conditions.teamLevel;
    delivery.swing = Draw(level.swing) + conditions.teamLevel;
    delivery.spin = Draw(level.spin) + conditions.teamLevel;
}

void DeliveryChooser::SetLenght() {
    const int decisionRange = Roll(100);
    if (decisionRange <= 20) return ShortLength();
    decisionRange <= 67 ? GoodLength() : FullLength();
}

void DeliveryChooser::StartLength(DeliveryLength length) {
    delivery.length = length;
    hDeliveryRange = Roll(100);
}

void DeliveryChooser::GoodLength() {
    PitchUp(DeliveryLength::Good, {-7, -4.05F}, {-6.9F, -6.2F});
}

void DeliveryChooser::FullLength() {
    PitchUp(DeliveryLength::Full, {-9.5F, -7.05F}, {-7.4F, -6.9F});
}

void DeliveryChooser::PitchUp(DeliveryLength length, Span paceZ, Span spinZ) {
    StartLength(length);
    delivery.target.z = Draw(IsSpin(matchup.bowlerType) ? spinZ : paceZ);
    deliverySpeed = Draw(TableFor(conditions.speedSetting).Of(matchup.bowlerType).normal);
}

void DeliveryChooser::ShortLength() {
    StartLength(DeliveryLength::Short);
    if (IsSpin(matchup.bowlerType)) {
        delivery.target.z = Draw({conditions.tightLine ? -6.2F : -6.4F, -6});
    } else if (matchup.bowlerType == BowlerType::Medium) {
        ShortMediumBall();
    } else if (noOfShortball < kShortBallsPerInnings) {
        ShortFastBall();
    } else {
        return Roll(100) <= 65 ? GoodLength() : FullLength();
    }
    deliverySpeed = Draw(TableFor(conditions.speedSetting).Of(matchup.bowlerType).shortBall);
}

void DeliveryChooser::ShortFastBall() {
    delivery.target.z = Draw(conditions.tightLine ? kTightShortZ : Span{-4, -3});
    if (delivery.target.z < (conditions.tightLine ? -4 : -3.5F)) ++noOfShortball;
}

void DeliveryChooser::ShortMediumBall() {
    delivery.target.z = Draw(conditions.tightLine ? kTightShortZ : Span{-4, -2.3F});
    if (delivery.target.z >= (conditions.tightLine ? -4.2F : -3.4F)) return;
    if (noOfShortball < kShortBallsPerInnings) {
        ++noOfShortball;
    } else if (!conditions.tightLine) {
        delivery.target.z = Draw({-4.2F, -3.5F});
    }
}

void DeliveryChooser::DeliveryTypePace() {
    const bool medium = matchup.bowlerType == BowlerType::Medium;
    const SpeedTable& table = TableFor(conditions.speedSetting);
    delivery.variation = RollPaceVariation(medium);
    delivery.target.x = Draw(PaceLine(matchup, delivery.variation, delivery.length, conditions.tightLine));
    if (delivery.variation == DeliveryVariation::SlowBall) {
        deliverySpeed = Draw(SlowerBallSpeeds(table, medium, conditions.tightLine));
    } else if (delivery.variation == DeliveryVariation::Straight) {
        deliverySpeed = Draw(StraightBallSpeeds(table, medium));
    }
    delivery.finalDeliverySpeed = deliverySpeed + addedSpeed + conditions.addPitchSpeed;
}

void DeliveryChooser::DeliveryTypeSpin() {
    delivery.variation = RollSpinVariation(matchup.bowlerType == BowlerType::LegSpin);
    delivery.target.x = Draw(SpinLine(matchup, delivery.variation, delivery.target.z));
    const float spinCompensation = delivery.spin * kSpinCompensation;
    if (delivery.variation == DeliveryVariation::LegBreak) delivery.target.x += spinCompensation;
    if (delivery.variation == DeliveryVariation::OffBreak) delivery.target.x -= spinCompensation;
    if (delivery.variation == DeliveryVariation::Straight) {
        deliverySpeed = Draw(TableFor(conditions.speedSetting).spin.changeOfPace) + addedSpeed;
    }
    const float addPitchSpinSpeed = conditions.addPitchSpeed / 2;
    delivery.finalDeliverySpeed = deliverySpeed + addPitchSpinSpeed;
}

} // namespace dm
