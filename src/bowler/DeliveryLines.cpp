/*
 * Looks up the stretch of x in which a ball may pitch, from constant tables and without state or
 * chance; the caller draws the number within it. Both lookups choose a table by bowler type and by
 * arm against hand. A pace line then depends on tight or normal bowling, the variation and the
 * length. A spin line depends on the variation and the depth already drawn, so a spinner's z must
 * be settled first.
 */
#include "bowler/DeliveryLines.h"

#include <array>

namespace dm {
namespace {

struct ByLength {
    Span shortBall, goodBall, fullBall;

    Span For(DeliveryLength length) const {
        if (length == DeliveryLength::Short) return shortBall;
        return length == DeliveryLength::Good ? goodBall : fullBall;
    }
};

struct PaceLines {
    // `other` serves both the slower ball and the straight one.
    ByLength outSwing, inSwing, other;
};

struct PaceLineSets {
    PaceLines normal, tight;
};

/// The stock ball is the leg break or off break; the wrong'un is the googly or doosra.
struct SpinLines {
    // The tables below fill these by position, so reordering the fields changes what their spans
    // mean without a compile error.
    Span straight, stockFuller, stockShorter, wrongUnFuller, wrongUnShorter;
};

// An L in a name is a left-arm bowler, who comes round the wicket to a left-hander.
constexpr PaceLineSets kDeliveryTypeFast{
    .normal{.outSwing{{0, 0.3F}, {0, 0.45F}, {-0.01F, 0.5F}},
            .inSwing{{0, 0.45F}, {0, 0.55F}, {-0.01F, 0.55F}},
            .other{{0, 0.45F}, {0, 0.55F}, {-0.01F, 0.56F}}},
    .tight{.outSwing{{0.15F, 0.3F}, {0.07F, 0.35F}, {0.05F, 0.4F}},
           .inSwing{{0.15F, 0.3F}, {0.1F, 0.36F}, {0.05F, 0.4F}},
           .other{{0.15F, 0.3F}, {-0.1F, 0.3F}, {-0.05F, 0.35F}}},
};
// Against a left-hander the stretches shift towards -x: the normal good-length out-swinger, 0 to
// 0.45 against a right-hander, becomes -0.35 to 0.15.
constexpr PaceLineSets kDeliveryTypeFastToLeftHander{
    .normal{.outSwing{{-0.2F, 0.1F}, {-0.35F, 0.15F}, {-0.45F, 0.15F}},
            .inSwing{{-0.15F, 0.15F}, {-0.3F, 0.15F}, {-0.42F, 0.15F}},
            .other{{-0.2F, 0.15F}, {-0.35F, 0.15F}, {-0.5F, 0.15F}}},
    .tight{.outSwing{{-0.1F, 0.1F}, {-0.22F, 0.06F}, {-0.32F, 0.08F}},
           .inSwing{{-0.1F, 0.1F}, {-0.15F, 0.07F}, {-0.15F, 0.08F}},
           .other{{-0.1F, 0.1F}, {-0.23F, 0.06F}, {-0.3F, 0.08F}}},
};
// The left-armer to a right-hander pitches wider towards +x, up to 0.8 for a normal good-length
// in-swinger against the right-armer's 0.55.
constexpr PaceLineSets kDeliveryTypeLFast{
    .normal{.outSwing{{0.15F, 0.5F}, {0.1F, 0.75F}, {0, 0.7F}},
            .inSwing{{0.15F, 0.5F}, {0.1F, 0.8F}, {0.01F, 0.7F}},
            .other{{0.2F, 0.56F}, {0.1F, 0.8F}, {0.01F, 0.7F}}},
    .tight{.outSwing{{0.2F, 0.3F}, {0.17F, 0.35F}, {0.05F, 0.4F}},
           .inSwing{{0.2F, 0.4F}, {0.17F, 0.36F}, {0.05F, 0.45F}},
           .other{{0.2F, 0.38F}, {0.16F, 0.43F}, {0.05F, 0.4F}}},
};
// These lines lean to -x, in keeping with the round-the-wicket release at x -0.5.
constexpr PaceLineSets kDeliveryTypeLFastRound{
    .normal{.outSwing{{-0.32F, -0.1F}, {-0.55F, -0.05F}, {-0.55F, 0.05F}},
            .inSwing{{-0.3F, -0.05F}, {-0.5F, 0.05F}, {-0.5F, 0.05F}},
            .other{{-0.3F, -0.05F}, {-0.5F, 0.05F}, {-0.5F, -0.05F}}},
    .tight{.outSwing{{-0.25F, 0.05F}, {-0.35F, 0.06F}, {-0.4F, 0.05F}},
           .inSwing{{-0.25F, 0.1F}, {-0.36F, 0.1F}, {-0.4F, 0.08F}},
           .other{{-0.3F, -0.1F}, {-0.35F, 0.06F}, {-0.4F, 0.08F}}},
};
constexpr PaceLineSets kDeliveryTypeMedium{
    .normal{.outSwing{{0, 0.3F}, {0, 0.5F}, {-0.01F, 0.5F}},
            .inSwing{{0, 0.45F}, {0, 0.6F}, {-0.01F, 0.6F}},
            .other{{0, 0.45F}, {0, 0.55F}, {-0.01F, 0.6F}}},
    .tight{.outSwing{{0.15F, 0.3F}, {0.07F, 0.35F}, {0.05F, 0.35F}},
           .inSwing{{0.15F, 0.35F}, {0, 0.36F}, {0, 0.4F}},
           .other{{-0.1F, 0.3F}, {-0.1F, 0.3F}, {-0.05F, 0.35F}}},
};
// The normal set differs from the fast bowler's in one number, the full out-swinger's -0.5 for
// -0.45, but it is a separate copy, so a change there does not reach it.
constexpr PaceLineSets kDeliveryTypeMediumToLeftHander{
    .normal{.outSwing{{-0.2F, 0.1F}, {-0.35F, 0.15F}, {-0.5F, 0.15F}},
            .inSwing{{-0.15F, 0.15F}, {-0.3F, 0.15F}, {-0.42F, 0.15F}},
            .other{{-0.2F, 0.15F}, {-0.35F, 0.15F}, {-0.5F, 0.15F}}},
    .tight{.outSwing{{-0.1F, 0.1F}, {-0.22F, 0.06F}, {-0.35F, 0.08F}},
           .inSwing{{-0.1F, 0.1F}, {-0.25F, 0.06F}, {-0.35F, 0.08F}},
           .other{{-0.11F, 0.1F}, {-0.3F, 0.06F}, {-0.36F, 0.08F}}},
};
constexpr PaceLineSets kDeliveryTypeLMedium{
    .normal{.outSwing{{0.15F, 0.5F}, {0.1F, 0.75F}, {0, 0.7F}},
            .inSwing{{0.15F, 0.5F}, {0.1F, 0.8F}, {0.01F, 0.7F}},
            .other{{0.2F, 0.5F}, {0.1F, 0.75F}, {0.01F, 0.7F}}},
    .tight{.outSwing{{0.2F, 0.3F}, {0.17F, 0.4F}, {0.05F, 0.4F}},
           .inSwing{{0.2F, 0.4F}, {0.17F, 0.46F}, {0.05F, 0.45F}},
           .other{{0.2F, 0.38F}, {0.16F, 0.43F}, {0.05F, 0.4F}}},
};
constexpr PaceLineSets kDeliveryTypeLMediumRound{
    .normal{.outSwing{{-0.3F, -0.07F}, {-0.5F, 0.05F}, {-0.55F, 0.05F}},
            .inSwing{{-0.3F, -0.05F}, {-0.45F, 0.1F}, {-0.5F, 0.05F}},
            .other{{-0.3F, 0}, {-0.45F, 0.05F}, {-0.5F, 0.1F}}},
    .tight{.outSwing{{-0.2F, 0.1F}, {-0.35F, 0.03F}, {-0.4F, 0.1F}},
           .inSwing{{-0.2F, 0.07F}, {-0.3F, 0.06F}, {-0.4F, 0.08F}},
           .other{{-0.2F, 0.1F}, {-0.35F, 0.06F}, {-0.4F, 0.08F}}},
};

// A leg break moves towards -x, so it pitches on the +x side, and the googly, which moves the
// other way, starts nearer -x. The shorter stock ball may start wider, up to 0.87 instead of 0.65,
// as it has further to turn before it reaches the bat.
constexpr SpinLines kDeliveryTypeSpin{
    {0.05F, 0.5F}, {0.25F, 0.65F}, {0.3F, 0.87F}, {-0.3F, -0.15F}, {-0.3F, 0.1F}};
constexpr SpinLines kDeliveryTypeSpinToLeftHander{
    {-0.2F, 0.1F}, {0.05F, 0.4F}, {0.15F, 0.5F}, {-0.55F, -0.15F}, {-0.3F, -0.1F}};
constexpr SpinLines kDeliveryTypeLSpin{
    {0.05F, 0.5F}, {0.2F, 0.7F}, {0.31F, 0.9F}, {-0.3F, -0.1F}, {-0.35F, 0.1F}};
constexpr SpinLines kDeliveryTypeLSpinRound{
    {-0.45F, 0}, {-0.4F, 0.25F}, {-0.35F, 0.3F}, {-0.5F, -0.07F}, {-0.4F, -0.1F}};
// The reverse of leg spin: the off break moves towards +x and starts further to -x, while the
// doosra starts on the +x side.
constexpr SpinLines kDeliveryTypeOffSpin{
    {0.05F, 0.55F}, {-0.3F, 0.3F}, {-0.4F, 0.3F}, {0.2F, 0.5F}, {0.3F, 0.7F}};
constexpr SpinLines kDeliveryTypeOffSpinToLeftHander{
    {-0.2F, 0.1F}, {-0.6F, -0.15F}, {-0.8F, -0.2F}, {0.05F, 0.3F}, {0.15F, 0.4F}};
constexpr SpinLines kDeliveryTypeLOffSpin{
    {0.05F, 0.6F}, {-0.3F, 0.4F}, {-0.38F, 0.41F}, {0.2F, 0.55F}, {0.25F, 0.7F}};
constexpr SpinLines kDeliveryTypeLOffSpinRound{
    {-0.5F, 0.1F}, {-0.65F, -0.15F}, {-0.65F, -0.25F}, {-0.35F, 0.25F}, {-0.25F, 0.3F}};

// By `AngleOfAttack`.
constexpr std::array kFastLines{kDeliveryTypeFast, kDeliveryTypeFastToLeftHander, kDeliveryTypeLFast,
                                kDeliveryTypeLFastRound};
// The order must be that of `AngleOfAttack`. All four tables have one type, so a swapped pair
// still compiles and merely gives the wrong lines.
constexpr std::array kMediumLines{kDeliveryTypeMedium, kDeliveryTypeMediumToLeftHander, kDeliveryTypeLMedium,
                                  kDeliveryTypeLMediumRound};
constexpr std::array kLegSpinLines{kDeliveryTypeSpin, kDeliveryTypeSpinToLeftHander, kDeliveryTypeLSpin,
                                   kDeliveryTypeLSpinRound};
constexpr std::array kOffSpinLines{kDeliveryTypeOffSpin, kDeliveryTypeOffSpinToLeftHander,
                                   kDeliveryTypeLOffSpin, kDeliveryTypeLOffSpinRound};

/// The z that parts a spinner's fuller balls from his shorter ones.
constexpr float kSpinSplitZ = -6.6F;

/// 0 to 3: right-arm to a right-hander and to a left-hander, then left-arm to each.
int AngleOfAttack(const Matchup& matchup) {
    // Left arm adds 2 and a left-handed striker 1, so a left-armer to a left-hander gets 3, the
    // round-the-wicket tables.
    return (matchup.leftArm ? 2 : 0) + (matchup.leftHandedStriker ? 1 : 0);
}

} // namespace

Span PaceLine(const Matchup& matchup, DeliveryVariation variation, DeliveryLength length, bool tightLine) {
    const bool medium = matchup.bowlerType == BowlerType::Medium;
    // Any type other than medium gets the fast lines, a spinner included, so his line has to come
    // from `SpinLine`.
    const PaceLineSets& sets = (medium ? kMediumLines : kFastLines)[AngleOfAttack(matchup)];
    const PaceLines& lines = tightLine ? sets.tight : sets.normal;
    if (variation == DeliveryVariation::OutSwing) return lines.outSwing.For(length);
    return (variation == DeliveryVariation::InSwing ? lines.inSwing : lines.other).For(length);
}

Span SpinLine(const Matchup& matchup, DeliveryVariation variation, float pitchPosZ) {
    const bool offSpin = matchup.bowlerType == BowlerType::OffSpin;
    const SpinLines& lines = (offSpin ? kOffSpinLines : kLegSpinLines)[AngleOfAttack(matchup)];
    // The split matters for good lengths, drawn from -6.9 to -6.2; a spinner's full balls lie
    // below it and his short ones above. A right-armer's leg break to a right-hander gets 0.25 to
    // 0.65 at z -6.8, and 0.3 to 0.87 at -6.3.
    switch (variation) {
    case DeliveryVariation::LegBreak:
    case DeliveryVariation::OffBreak:
        return pitchPosZ <= kSpinSplitZ ? lines.stockFuller : lines.stockShorter;
    case DeliveryVariation::Googly:
        return pitchPosZ < kSpinSplitZ ? lines.wrongUnFuller : lines.wrongUnShorter;
    case DeliveryVariation::Doosra:
        return pitchPosZ <= kSpinSplitZ ? lines.wrongUnFuller : lines.wrongUnShorter;
    default: return lines.straight;
    }
}

} // namespace dm
