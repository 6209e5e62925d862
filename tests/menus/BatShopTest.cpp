/*
 * Works the bat shop through its screen: a test opens it with a set number of points, turns the
 * pages, buys, and checks prices, levels and what is left. Purchases are read back from the unlock
 * state or after a reopening, which shows that they were kept.
 */
#include "menus/ShopTest.h"

#include "menus/BatViewer.h"

namespace dm::test {
namespace {

using ui::ReadText;

class BatShopTest : public ShopTest {
protected:
    static BatViewer& Shop() { return *FindByName("BatViewer")->Get<BatViewer>(); }
};

TEST_F(BatShopTest, ABrandRisesOneLevelAtATimeAndPurchasesOutlastARestart) {
    // The four upgrades cost 5400 of the 5650 points. The two additions take 200 of the remaining
    // 250, which leaves the 50 read after the reopening.
    Open("BatViewer", 5650);
    EXPECT_FALSE(CanTap("Buy"));
    Tap("Next", 5);
    for (const char* line : {"600 Points to Upgrade shot power", "1000 Points to Upgrade",
                             "1600 Points to Upgrade", "2200 Points to Upgrade"}) {
        EXPECT_EQ(ReadText("Price"), line);
        Tap("Buy");
        // Waits out the flame, during which no control can be tapped and the next purchase would
        // be lost.
        RunFor(1.4);
    }
    EXPECT_EQ(Shop().batMaterial->texture.Path(), "Textures/BatWK_L5");
    Tap("Next", 2);
    EXPECT_EQ(ReadText("Buy/Label"), "Add");
    Tap("Buy", 2);
    EXPECT_FALSE(CanTap("Buy"));
    Tap("Back");
    EXPECT_FALSE(CanTap("Previous")) << "nothing may be bought between the two saves";
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "Menu"; }, 2));

    Reopen("BatViewer");
    EXPECT_EQ(ReadText("Points"), "000050");
    Tap("Next", 5);
    EXPECT_EQ(ReadText("Level"), "5");
    Tap("Next");
    EXPECT_EQ(ReadText("Level"), "1");
    Tap("Next");
    EXPECT_EQ(ReadText("PlanCount"), "5");
}

TEST_F(BatShopTest, OffersOnlyWhatThePointsCover) {
    struct Case {
        std::vector<int> bought;
        int points;
        bool offered;
    };
    // Prices are tried one point short and, for the first two, exactly met. The last two rows show
    // that points are not enough: all levels are bought, or level 3 is held without level 2.
    for (const auto& [bought, points, offered] : std::vector<Case>{{{}, 599, false},
                                                                   {{}, 600, true},
                                                                   {{2}, 999, false},
                                                                   {{2}, 1000, true},
                                                                   {{2, 3, 4}, 2199, false},
                                                                   {{2, 3, 4, 5}, 9000, false},
                                                                   {{3}, 9000, false}}) {
        // Clears the purchases of the row before. The levels are then set before the shop opens.
        Restart();
        for (const int level : bought) Unlocks().BatLevelBought(1, level) = true;
        Open("BatViewer", points);
        Tap("Next");
        EXPECT_EQ(CanTap("Buy"), offered) << points << " points, " << bought.size() << " levels bought";
    }
}

TEST_F(BatShopTest, IgnoresPressesAndPageTurnsWhileTheFlameBurns) {
    Open("BatViewer", 1500);
    Tap("Next");
    Tap("Buy");
    EXPECT_TRUE(ui::TappableControls().empty());
    // Called directly, past the disabled controls, so the script itself must ignore them. Only the
    // first purchase counts, 1500 less 600, and level 2 still showing means the page did not turn.
    Shop().UpgradeBat();
    Shop().NextBat();
    RunFor(1.4);
    EXPECT_EQ(Points(), 900);
    EXPECT_EQ(Unlocks().BatLevel(1), 2);
    EXPECT_EQ(Unlocks().BatLevel(2), 1);
    EXPECT_EQ(ReadText("Level"), "2");
}

TEST_F(BatShopTest, ADragTurnsTheBat) {
    Open("BatViewer", 0);
    const Quat before = Shop().bat->Rotation();
    // A sideways drag of 100 units must turn the bat by more than 30 degrees. The exact angle is
    // left open.
    Swipe({500, 1200}, {600, 1200}, 5);
    EXPECT_GT(AngleBetween(before, Shop().bat->Rotation()), 30);
}

} // namespace
} // namespace dm::test
