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
    ByLength outSwing, inSwing, other;
};

struct SpinLines {
    Span straight, stockFuller, stockShorter, wrongUnFuller, wrongUnShorter;
};

constexpr std::array<PaceLines, 8> kNormalPaceLines{{
    // Fast, right-arm to a right-hander
    {.outSwing{{0, 0.3F}, {0, 0.45F}, {-0.01F, 0.5F}},
     .inSwing{{0, 0.45F}, {0, 0.55F}, {-0.01F, 0.55F}},
     .other{{0, 0.45F}, {0, 0.55F}, {-0.01F, 0.56F}}},
    // Fast, right-arm to a left-hander
    {.outSwing{{-0.2F, 0.1F}, {-0.35F, 0.15F}, {-0.45F, 0.15F}},
     .inSwing{{-0.15F, 0.15F}, {-0.3F, 0.15F}, {-0.42F, 0.15F}},
     .other{{-0.2F, 0.15F}, {-0.35F, 0.15F}, {-0.5F, 0.15F}}},
    // Fast, left-arm over the wicket
    {.outSwing{{0.15F, 0.5F}, {0.1F, 0.75F}, {0, 0.7F}},
     .inSwing{{0.15F, 0.5F}, {0.1F, 0.8F}, {0.01F, 0.7F}},
     .other{{0.2F, 0.56F}, {0.1F, 0.8F}, {0.01F, 0.7F}}},
    // Fast, left-arm round the wicket
    {.outSwing{{-0.32F, -0.1F}, {-0.55F, -0.05F}, {-0.55F, 0.05F}},
     .inSwing{{-0.3F, -0.05F}, {-0.5F, 0.05F}, {-0.5F, 0.05F}},
     .other{{-0.3F, -0.05F}, {-0.5F, 0.05F}, {-0.5F, -0.05F}}},
    // Medium, right-arm to a right-hander
    {.outSwing{{0, 0.3F}, {0, 0.5F}, {-0.01F, 0.5F}},
     .inSwing{{0, 0.45F}, {0, 0.6F}, {-0.01F, 0.6F}},
     .other{{0, 0.45F}, {0, 0.55F}, {-0.01F, 0.6F}}},
    // Medium, right-arm to a left-hander
    {.outSwing{{-0.2F, 0.1F}, {-0.35F, 0.15F}, {-0.5F, 0.15F}},
     .inSwing{{-0.15F, 0.15F}, {-0.3F, 0.15F}, {-0.42F, 0.15F}},
     .other{{-0.2F, 0.15F}, {-0.35F, 0.15F}, {-0.5F, 0.15F}}},
    // Medium, left-arm over the wicket
    {.outSwing{{0.15F, 0.5F}, {0.1F, 0.75F}, {0, 0.7F}},
     .inSwing{{0.15F, 0.5F}, {0.1F, 0.8F}, {0.01F, 0.7F}},
     .other{{0.2F, 0.5F}, {0.1F, 0.75F}, {0.01F, 0.7F}}},
    // Medium, left-arm round the wicket
    {.outSwing{{-0.3F, -0.07F}, {-0.5F, 0.05F}, {-0.55F, 0.05F}},
     .inSwing{{-0.3F, -0.05F}, {-0.45F, 0.1F}, {-0.5F, 0.05F}},
     .other{{-0.3F, 0}, {-0.45F, 0.05F}, {-0.5F, 0.1F}}},
}};

constexpr std::array<PaceLines, 8> kTightPaceLines{{
    // Fast, right-arm to a right-hander
    {.outSwing{{0.15F, 0.3F}, {0.07F, 0.35F}, {0.05F, 0.4F}},
     .inSwing{{0.15F, 0.3F}, {0.1F, 0.36F}, {0.05F, 0.4F}},
     .other{{0.15F, 0.3F}, {-0.1F, 0.3F}, {-0.05F, 0.35F}}},
    // Fast, right-arm to a left-hander
    {.outSwing{{-0.1F, 0.1F}, {-0.22F, 0.06F}, {-0.32F, 0.08F}},
     .inSwing{{-0.1F, 0.1F}, {-0.15F, 0.07F}, {-0.15F, 0.08F}},
     .other{{-0.1F, 0.1F}, {-0.23F, 0.06F}, {-0.3F, 0.08F}}},
    // Fast, left-arm over the wicket
    {.outSwing{{0.2F, 0.3F}, {0.17F, 0.35F}, {0.05F, 0.4F}},
     .inSwing{{0.2F, 0.4F}, {0.17F, 0.36F}, {0.05F, 0.45F}},
     .other{{0.2F, 0.38F}, {0.16F, 0.43F}, {0.05F, 0.4F}}},
    // Fast, left-arm round the wicket
    {.outSwing{{-0.25F, 0.05F}, {-0.35F, 0.06F}, {-0.4F, 0.05F}},
     .inSwing{{-0.25F, 0.1F}, {-0.36F, 0.1F}, {-0.4F, 0.08F}},
     .other{{-0.3F, -0.1F}, {-0.35F, 0.06F}, {-0.4F, 0.08F}}},
    // Medium, right-arm to a right-hander
    {.outSwing{{0.15F, 0.3F}, {0.07F, 0.35F}, {0.05F, 0.35F}},
     .inSwing{{0.15F, 0.35F}, {0, 0.36F}, {0, 0.4F}},
     .other{{-0.1F, 0.3F}, {-0.1F, 0.3F}, {-0.05F, 0.35F}}},
    // Medium, right-arm to a left-hander
    {.outSwing{{-0.1F, 0.1F}, {-0.22F, 0.06F}, {-0.35F, 0.08F}},
     .inSwing{{-0.1F, 0.1F}, {-0.25F, 0.06F}, {-0.35F, 0.08F}},
     .other{{-0.11F, 0.1F}, {-0.3F, 0.06F}, {-0.36F, 0.08F}}},
    // Medium, left-arm over the wicket
    {.outSwing{{0.2F, 0.3F}, {0.17F, 0.4F}, {0.05F, 0.4F}},
     .inSwing{{0.2F, 0.4F}, {0.17F, 0.46F}, {0.05F, 0.45F}},
     .other{{0.2F, 0.38F}, {0.16F, 0.43F}, {0.05F, 0.4F}}},
    // Medium, left-arm round the wicket
    {.outSwing{{-0.2F, 0.1F}, {-0.35F, 0.03F}, {-0.4F, 0.1F}},
     .inSwing{{-0.2F, 0.07F}, {-0.3F, 0.06F}, {-0.4F, 0.08F}},
     .other{{-0.2F, 0.1F}, {-0.35F, 0.06F}, {-0.4F, 0.08F}}},
}};

constexpr std::array<SpinLines, 8> kSpinLines{{
    // Leg spin, right-arm to a right-hander
    {{0.05F, 0.5F}, {0.25F, 0.65F}, {0.3F, 0.87F}, {-0.3F, -0.15F}, {-0.3F, 0.1F}},
    // Leg spin, right-arm to a left-hander
    {{-0.2F, 0.1F}, {0.05F, 0.4F}, {0.15F, 0.5F}, {-0.55F, -0.15F}, {-0.3F, -0.1F}},
    // Leg spin, left-arm over the wicket
    {{0.05F, 0.5F}, {0.2F, 0.7F}, {0.31F, 0.9F}, {-0.3F, -0.1F}, {-0.35F, 0.1F}},
    // Leg spin, left-arm round the wicket
    {{-0.45F, 0}, {-0.4F, 0.25F}, {-0.35F, 0.3F}, {-0.5F, -0.07F}, {-0.4F, -0.1F}},
    // Off spin, right-arm to a right-hander
    {{0.05F, 0.55F}, {-0.3F, 0.3F}, {-0.4F, 0.3F}, {0.2F, 0.5F}, {0.3F, 0.7F}},
    // Off spin, right-arm to a left-hander
    {{-0.2F, 0.1F}, {-0.6F, -0.15F}, {-0.8F, -0.2F}, {0.05F, 0.3F}, {0.15F, 0.4F}},
    // Off spin, left-arm over the wicket
    {{0.05F, 0.6F}, {-0.3F, 0.4F}, {-0.38F, 0.41F}, {0.2F, 0.55F}, {0.25F, 0.7F}},
    // Off spin, left-arm round the wicket
    {{-0.5F, 0.1F}, {-0.65F, -0.15F}, {-0.65F, -0.25F}, {-0.35F, 0.25F}, {-0.25F, 0.3F}},
}};

/// The z that parts a spinner's fuller balls from his shorter ones.
constexpr float kSpinSplitZ = -6.6F;

/// Each table lists four angles of attack for one kind of bowler, then the same four for a second kind.
int Row(const Matchup& matchup, BowlerType secondKind) {
    const int angle = (matchup.leftArm ? 2 : 0) + (matchup.leftHandedStriker ? 1 : 0);
    return matchup.bowlerType == secondKind ? angle + 4 : angle;
}

} // namespace

Span PaceLine(const Matchup& matchup, DeliveryVariation variation, DeliveryLength length, bool tightLine) {
    const PaceLines& lines =
        (tightLine ? kTightPaceLines : kNormalPaceLines)[Row(matchup, BowlerType::Medium)];
    if (variation == DeliveryVariation::OutSwing) return lines.outSwing.For(length);
    return (variation == DeliveryVariation::InSwing ? lines.inSwing : lines.other).For(length);
}

Span SpinLine(const Matchup& matchup, DeliveryVariation variation, float pitchPosZ) {
    const SpinLines& lines = kSpinLines[Row(matchup, BowlerType::OffSpin)];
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
