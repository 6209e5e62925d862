/*
 * Checks the rules by which the computer batsman picks an outcome, a stroke and a direction,
 * without a match. OutcomeBands turns weights and match factors into rising marks, and a roll
 * falls into the band between two of them. The stroke and outcome rules have exact answers, while
 * directions are drawn at random and are held to limits over many draws.
 */
#include "bowling/AiPlacement.h"
#include "bowling/AiShotOutcome.h"
#include "bowling/AiStrokes.h"
#include "support/EngineTest.h"

#include <array>

namespace dm::test {
namespace {

using Marks = std::array<int, 7>;

Marks MarksOf(const OutcomeBands& b) {
    return {b.missMark, b.blockMark, b.poorMark, b.runsMark, b.fourMark, b.sixMark, b.totalTiming};
}

TEST(OutcomeBands, EveryOutcomeKeepsAChance) {
    // With no weights the bands are still 2, 2, 2, 2, 5, 5 and 5 wide, so none is empty. Being
    // beaten adds 5 to the first band and only shifts the others.
    EXPECT_EQ(MarksOf(OutcomeBands::Of({}, {})), (Marks{2, 4, 6, 8, 13, 18, 23}));
    EXPECT_EQ(MarksOf(OutcomeBands::Of({}, {.beaten = true})), (Marks{7, 9, 11, 13, 18, 23, 28}));
}

TEST(OutcomeBands, ABeatenBatsmanFeelsTheBowlerAndHalfHisSidesLead) {
    const OutcomeWeights weights{20, 20, 20, 20, 20, 20, 20};
    OutcomeFactors factors{.batLevel = 4,
                           .bowlerNonPredictability = 6,
                           .slogLevel = 7,
                           .slogMissLevel = 9,
                           .teamLvlMoreBoundrys = 3,
                           .levelDiffInt = 5};
    EXPECT_EQ(MarksOf(OutcomeBands::Of(weights, factors)), (Marks{25, 50, 75, 91, 114, 137, 177}));
    // Only beaten changes between the two checks. The band for runs grows from 16 to 31, while
    // that for six shrinks from 23 to 14.
    factors.beaten = true;
    EXPECT_EQ(MarksOf(OutcomeBands::Of(weights, factors)), (Marks{31, 62, 93, 124, 144, 158, 186}));
}

TEST(OutcomeBands, CutTheRollIntoSevenBands) {
    const OutcomeBands bands = OutcomeBands::Of({10, 10, 10, 10, 10, 10, 10}, {});
    Marks widths{};
    // Rolls run from 1 to one below totalTiming, here 70 of them. Each is counted under its
    // outcome's own number, so the outcomes must be numbered 0 to 6.
    for (int roll = 1; roll < bands.totalTiming; ++roll) ++widths[std::size_t(bands.Outcome(roll))];
    EXPECT_EQ(widths, (Marks{10, 9, 10, 10, 10, 10, 11}));
}

TEST(AiStrokes, SuitTheDirectionAndTheLine) {
    using enum AiStroke;
    const struct {
        bool leftHanded;
        float angle, line, x;
        AiStroke stroke;
        bool timed;
    } cases[] = {
        {false, 0, 0.2F, 0.2F, Drive, true},     {false, 0, 0.5F, 1.3F, None, false},
        {false, 90, 0.4F, 0.4F, Cut, true},      {false, 90, 1.3F, 1.3F, Cut, false},
        {false, -90, 0, 0, Pull, true},          {false, 150, 0.2F, 0.2F, Glance, true},
        {false, 170, 0.2F, 0.2F, Block, false},  {false, -115, 0, 0, Block, false},
        {true, 90, 0.55F, 0.45F, Pull, true},    {true, 90, 0.55F, 0.55F, LegGlance, false},
        {true, -60, -1.3F, -1.3F, Leave, false}, {true, -150, -0.2F, -0.2F, Glance, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.angle << " degrees at line " << each.line);
        const StrokeRule rule = ChooseStroke(each.leftHanded, each.angle, each.line, each.x);
        EXPECT_EQ(rule.stroke, each.stroke);
        // The flag is a negative, so a stroke is timed when NoTiming is absent.
        EXPECT_EQ(!rule.Has(StrokeRule::NoTiming), each.timed);
    }
}

using AiPlacementTest = EngineTest;

TEST_F(AiPlacementTest, HeHitsWithTheLineAndAwayFromTheSlips) {
    const ZoneWeights slipsIn = ReadField(0)->zones;
    int behindPoint = 0;
    for (int ball = 0; ball < 400; ++ball) {
        EXPECT_LE(DrawShotDirection(slipsIn, false, false, -0.5F), -110);
        EXPECT_GE(DrawShotDirection(slipsIn, true, true, 0.5F), 110);
        const float wide = DrawShotDirection(slipsIn, false, false, 1);
        EXPECT_GE(wide, 60);
        // Fine shots to a wide ball must be possible but rare: between 1 and 29 of the 400 draws.
        behindPoint += wide > 120 ? 1 : 0;
    }
    EXPECT_GT(behindPoint, 0);
    EXPECT_LT(behindPoint, 30);
}

TEST_F(AiPlacementTest, AnOffsetNeverTurnsAShotPastTheFinestAngle) {
    const ZoneWeights zones = ReadField(1)->zones;
    // A direction of at least 110 plus the offset of 60 reaches 170 or more, so the limit makes
    // each draw exactly 170. An offset towards the middle is applied in full: from -170 it gives
    // -110, the lowest result allowed below.
    EXPECT_EQ(DrawShotDirection(zones, true, false, 0.5F, 60), 170);
    EXPECT_EQ(DrawShotDirection(zones, false, false, -0.5F, -60), -170);
    EXPECT_GE(DrawShotDirection(zones, false, false, -0.5F, 60), -110);
}

} // namespace
} // namespace dm::test
