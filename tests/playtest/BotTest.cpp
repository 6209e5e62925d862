#include "playtest/Modes.h"

#include "platform/device/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace dm::playtest {
namespace {

/// The innings of that many seeds as one. A stall throws.
Report PlaySeeds(const std::string& mode, Skill skill, int seeds) {
    Report total;
    for (int seed = 1; seed <= seeds; ++seed)
        for (const Report& report : Play({.mode = mode, .seed = std::uint64_t(seed), .skill = skill}))
            total.Add(report);
    EXPECT_EQ(total.rescues, 0);
    return total;
}

double RunsAnOver(const Report& report) {
    return 6.0 * report.runs / double(int(report.deliveries.size()) - report.Wides());
}

TEST(Bot, BattingLooksLikeCricketAndSkillPays) {
    const Report average = PlaySeeds("bat", Skill::Average, 10);
    EXPECT_GT(RunsAnOver(average), 5);
    EXPECT_LT(RunsAnOver(average), 12);
    EXPECT_GT(average.Count(Boundary::Four), 0);
    EXPECT_GT(average.Count(Boundary::Six), 0);
    EXPECT_GT(average.Count(Stroke::Block), 0);
    EXPECT_GT(average.Count(Dismissal::Caught), 0);
    EXPECT_GT(RunsAnOver(PlaySeeds("bat", Skill::Good, 4)), RunsAnOver(average));
    EXPECT_GT(PlaySeeds("bat", Skill::Idle, 2).Count(Dismissal::Bowled), 0);
}

TEST(Bot, GoodBowlingPays) {
    const Report good = PlaySeeds("bowl", Skill::Good, 6);
    const Report average = PlaySeeds("bowl", Skill::Average, 6);
    EXPECT_LT(RunsAnOver(good) + 2, RunsAnOver(average));
    EXPECT_GT(good.Wickets(), average.Wickets());
}

TEST(Bot, AMatchPlaysTheSameWhetherItIsDrawnOrNot) {
    const TemporaryFolder shots;
    Options options{
        .mode = "match", .seed = 3, .overs = 2, .skill = Skill::Average, .windowSize = {180, 320}};
    const std::vector<Report> unseen = Play(options);
    options.shotsFolder = shots.Path();
    const std::vector<Report> drawn = Play(options);

    ASSERT_EQ(unseen.size(), 2U);
    for (std::size_t innings = 0; innings < unseen.size(); ++innings) {
        EXPECT_EQ(drawn.at(innings).deliveries, unseen[innings].deliveries);
        EXPECT_EQ(drawn.at(innings).gameSeconds, unseen[innings].gameSeconds);
    }
}

} // namespace
} // namespace dm::playtest
