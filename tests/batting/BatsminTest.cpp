/*
 * Checks how the batting order is kept through a match: at the start of a new, resumed or
 * challenge innings, when a wicket falls and when the tenth one ends the innings, and also how a
 * batsman's bat gets its texture and power. The order tests put any starting state into
 * `DataManager`, `UnlockScript` or `Game()` before `StartMatch`, which goes by it, and then
 * compare the line-up's counters or the saved ones with what is expected.
 */
#include "batting/Batsmin.h"

#include "batting/BatManager.h"
#include "batting/TouchInput.h"
#include "platform/scene/Camera.h"
#include "state/DataManager.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"
#include "support/MatchTest.h"
#include "tournaments/ButtonFunctions.h"

#include <array>

namespace dm::test {
namespace {

/// Striker, non-striker, wickets and the last man sent in.
using Order = std::array<int, 4>;

class BatsminTest : public MatchTest {
protected:
    static Batsmin& LineUp() { return *FindByTag<Batsmin>("BatsminTag"); }
    static Order InPlay() { return {LineUp().a, LineUp().b, LineUp().outBatsmen, LineUp().noBatsmenUsed}; }
    static Order Saved() {
        const DataManager& data = DataManager::Instance();
        return {data.batA, data.batB, data.noOutBatsmin, data.noBatsminUsed};
    }
    static void Save(Order order) {
        DataManager& data = DataManager::Instance();
        // `tuple_cat` of one array makes a tuple, which `std::tie` can take apart into the four
        // fields.
        std::tie(data.batA, data.batB, data.noOutBatsmin, data.noBatsminUsed) = std::tuple_cat(order);
    }
    static void Preset(Order order) {
        UnlockScript& preset = UnlockScript::Instance();
        Game().miniGame = preset.survivalL1 = true;
        std::tie(preset.a, preset.b, preset.outBatsmin, preset.usedBatsmen) = std::tuple_cat(order);
    }
    void BowlHim() {
        RemoveStriker();
        Bowl(kAtTheStumps);
    }
};

TEST_F(BatsminTest, ANewInningsOverwritesTheCountersOfTheLast) {
    // Batsmen 4 and 6 are in, five are out and 6 was the last man sent in: seven men, numbered
    // from 0.
    Save({4, 6, 5, 6});
    StartMatch();
    EXPECT_EQ(InPlay(), (Order{0, 1, 0, 1}));
    EXPECT_EQ(Saved(), InPlay());
}

TEST_F(BatsminTest, AResumedInningsGoesOnWhereItWasButItsSuperOverStartsAfresh) {
    Save({4, 6, 5, 6});
    Game().loadedMatch = true;
    DataManager::Instance().targetScore = 77;
    StartMatch();
    EXPECT_EQ(InPlay(), (Order{4, 6, 5, 6}));
    EXPECT_EQ(Game().targetTotal, 77);

    Game().gameType = 1;
    ButtonFunctions::sOver.Raise();
    EXPECT_EQ(InPlay(), (Order{0, 1, 0, 1}));
    EXPECT_EQ(Saved(), InPlay());
}

TEST_F(BatsminTest, AChallengeNeverPutsOneBatsmanAtBothEnds) {
    // Batsman 0 at both ends becomes 0 and 1. With 3 and 2 in, the last man sent in is raised to
    // 3. The saved innings has no say, though it is marked as loaded.
    const std::pair<Order, Order> cases[] = {{{0, 0, 0, 0}, {0, 1, 0, 1}}, {{3, 2, 0, 0}, {3, 2, 0, 3}}};
    for (const auto& [preset, expected] : cases) {
        Restart();
        Save({4, 6, 5, 6});
        Game().loadedMatch = true;
        Preset(preset);
        StartMatch();
        EXPECT_EQ(InPlay(), expected);
    }
}

TEST_F(BatsminTest, TheNextManWalksInAndPlayGoesOn) {
    StartMatch();
    BowlHim();
    Await([] { return LineUp().CamThree->IsEnabled(); }, "the walk-in");
    EXPECT_TRUE(LineUp().CSBatsmin->IsActive());
    // Man 2 has taken the striker's place in the save while he is still walking in.
    EXPECT_EQ(Saved(), (Order{2, 1, 1, 2}));

    AwaitRelease();
    EXPECT_FALSE(LineUp().CSBatsmin->IsActive());
    EXPECT_EQ(Camera::Drawn(), FindByTag<Camera>("MainCamera"));
}

TEST_F(BatsminTest, ARunOutAtTheBowlersEndReplacesWhoeverWasRunningThere) {
    // Man 2 comes in either way. Without a swap non-striker 1 is out and 0 stays; with one, 0 is
    // out and 1 becomes the striker.
    for (const auto& [mustSwap, expected] :
         {std::pair{false, Order{0, 2, 1, 2}}, {true, Order{1, 2, 1, 2}}}) {
        Restart();
        StartMatch();
        Tick(2);
        Referee().mustSwap = mustSwap;
        LineUp().StartOutNonStriker();
        Await([] { return LineUp().CamThree->IsEnabled(); }, "the walk-in", 2);
        EXPECT_EQ(Saved(), expected);
    }
}

TEST_F(BatsminTest, TheTenthWicketEndsTheInningsWithoutAWalkIn) {
    // Nine are out and man 10, the last of eleven, is already in, so nobody is left to follow.
    Save({9, 10, 9, 10});
    Game().loadedMatch = true;
    DataManager::Instance().targetScore = 50;
    StartMatch();
    BowlHim();
    Await([] { return Referee().resultChecked; }, "the result");
    EXPECT_TRUE(Referee().allOut);
    EXPECT_EQ(LineUp().outBatsmen, 10);
    EXPECT_FALSE(LineUp().CamThree->IsEnabled());
}

TEST_F(BatsminTest, ABatIsAsGoodAsItsBrandsUpgradesAndItsOwnerAllow) {
    StartMatch();
    Tick(2);
    UnlockScript::Instance().bL5 = true;
    const struct {
        int brand, maxBrand;
        const char* texture;
        float leastPower, mostPower;
    } cases[] = {{2, 5, "Textures/BatBOS_L5", 3.6F, 4.7F},
                 {2, 2, "Textures/BatBOS_L3", 1.2F, 2.2F},
                 {1, 4, "Textures/BatGW_L1", 0, 0},
                 {0, 4, "Textures/BatPlain", 0, 0}};
    // The first two cases differ only in `maxBrand`: 5 gives the L5 texture, while 2 holds the
    // same brand to L3 and to less power.
    for (const auto& each : cases) {
        PlayerAtt& opener = FindByTag<Teams>("TeamsTag")->Batters[0];
        opener.brand = each.brand;
        opener.maxBrand = each.maxBrand;
        LineUp().SetBatsmin();
        EXPECT_EQ(LineUp().Object().Get<BatManager>()->batMat->texture.Path(), each.texture);
        EXPECT_GE(FindByTag<TouchInput>("MainCamera")->batPower, each.leastPower);
        EXPECT_LE(FindByTag<TouchInput>("MainCamera")->batPower, each.mostPower);
    }
}

} // namespace
} // namespace dm::test
