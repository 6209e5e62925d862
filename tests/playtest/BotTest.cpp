/*
 * Lets a bot play whole modes through Play and judges the game by the reports that come back. The
 * batting and bowling tests add up several seeds and compare scoring rates between skills. Others
 * demand identical results from identical seeds, or only that a mode which starts from launch
 * reaches its end. A rescue counts as a failure in most of them.
 */
#include "playtest/Modes.h"

#include "match/Challenges.h"
#include "platform/device/TemporaryFolder.h"
#include "tournaments/CupTables.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace dm::playtest {
namespace {

/// The innings of that many seeds as one. A stall throws.
Report PlaySeeds(const std::string& mode, Skill skill, int seeds) {
    Report total;
    // Seeds start at 1, so calls with different skills play the same leading seeds.
    for (int seed = 1; seed <= seeds; ++seed)
        for (const Report& report : Play({.mode = mode, .seed = std::uint64_t(seed), .skill = skill}))
            total.Add(report);
    EXPECT_EQ(total.rescues, 0);
    return total;
}

double RunsAnOver(const Report& report) {
    // Wides do not count towards the six balls of an over, so they are taken out: 8 runs from 7
    // deliveries with one wide make 6 * 8 / 6 = 8 an over.
    return 6.0 * report.runs / double(int(report.deliveries.size()) - report.Wides());
}

TEST(Bot, BattingLooksLikeCricketAndSkillPays) {
    const Report average = PlaySeeds("bat", Skill::Average, 10);
    EXPECT_GT(RunsAnOver(average), 5);
    // The limits are loose because they describe a plausible game, not an exact score.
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
    // Good bowling must save more than two runs an over, so a chance difference is not enough.
    EXPECT_LT(RunsAnOver(good) + 2, RunsAnOver(average));
    EXPECT_GT(good.Wickets(), average.Wickets());
}

TEST(Bot, AMatchPlaysTheSameWhetherItIsDrawnOrNot) {
    const TemporaryFolder shots;
    Options options{
        .mode = "match", .seed = 3, .overs = 2, .skill = Skill::Average, .windowSize = {180, 320}};
    const std::vector<Report> unseen = Play(options);
    // The only option that differs between the two runs. Drawing must therefore use up neither
    // game time nor random numbers that the match depends on.
    options.shotsFolder = shots.Path();
    const std::vector<Report> drawn = Play(options);

    ASSERT_EQ(unseen.size(), 2U);
    for (std::size_t innings = 0; innings < unseen.size(); ++innings) {
        // Uses at(), which throws if the drawn match has fewer innings instead of reading past the
        // end.
        EXPECT_EQ(drawn.at(innings).deliveries, unseen[innings].deliveries);
        EXPECT_EQ(drawn.at(innings).gameSeconds, unseen[innings].gameSeconds);
    }
}

int Rescues(const std::vector<Report>& reports) {
    int rescues = 0;
    for (const Report& report : reports) rescues += report.rescues;
    return rescues;
}

// The modes that start from launch fail by themselves when they cannot go on: here they need only finish.

TEST(Bot, PlaysEveryChallengeFromTheMenuAndKeepsTheStarsOverARestart) {
    const std::vector<Report> reports = Play({.mode = "challenges", .skill = Skill::Average});
    std::set<std::string> levels;
    // The part of the result before the colon identifies the level. The set counts a level once
    // however often it was replayed.
    for (const Report& report : reports) levels.insert(report.result.substr(0, report.result.find(':')));
    EXPECT_EQ(levels.size(), ChallengeLevels().size());
    EXPECT_EQ(Rescues(reports), 0);
}

class EveryCup : public testing::TestWithParam<CupMode> {};

std::string TitleOf(const testing::TestParamInfo<CupMode>& info) {
    std::string title = cups::TitleOf(info.param);
    // Test names may hold only letters, digits and underscores, so spaces and punctuation go. The
    // cast is needed because isalnum is undefined for negative characters.
    std::erase_if(title, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return title;
}

TEST_P(EveryCup, IsPlayedFromTheMenuToTheTrophy) {
    const std::vector<Report> reports = Play({.mode = "cup", .cup = int(GetParam())});
    ASSERT_FALSE(reports.empty());
    // The last report is the one that decides the cup.
    EXPECT_EQ(reports.back().result, "WIN");
    EXPECT_EQ(Rescues(reports), 0);
}

INSTANTIATE_TEST_SUITE_P(Bot, EveryCup, testing::ValuesIn(kCupModes), TitleOf);

TEST(Bot, ToursEveryScreen) {
    const std::vector<Report> reports = Play({.mode = "tour"});
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].result, "TOURED");
}

TEST(Bot, AMonkeyBreaksNothingAndPlaysTheSameTwice) {
    std::vector<Report> runs;
    // Two different seeds, then the second again: runs 1 and 2 must match.
    for (const std::uint64_t seed : {1, 2, 2}) {
        const std::vector<Report> reports = Play({.mode = "monkey", .seed = seed});
        ASSERT_EQ(reports.size(), 1U);
        runs.push_back(reports[0]);
    }
    for (const Report& run : runs) {
        EXPECT_GE(run.gameSeconds, 600);
        EXPECT_EQ(run.rescues, 0);
    }
    // Without any delivery the comparison below could pass on two empty lists.
    EXPECT_GT(runs[0].deliveries.size() + runs[1].deliveries.size(), 0U);
    EXPECT_EQ(runs[2].deliveries, runs[1].deliveries);
}

} // namespace
} // namespace dm::playtest
