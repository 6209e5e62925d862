/*
 * Drives whole cups through the menus and checks standings, rewards, saves and resuming. The bot
 * enters a cup, starts each match by touch and goes on from its result, while most results are set
 * directly in the game's state instead of being played out. The fixture's `mode` ties the steps
 * together: it picks the menu entry, the save file and the length of the table. Parameterised
 * roads describe a cup as a place in the table followed by a string of wins and losses, and the
 * remaining tests restart the game at awkward moments and compare what comes back.
 */
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/ui/Inspect.h"
#include "playtest/Controls.h"
#include "playtest/Cups.h"
#include "playtest/Innings.h"
#include "playtest/Menu.h"
#include "playtest/Phone.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/UnlockScript.h"
#include "tournaments/CupRewards.h"
#include "tournaments/CupTables.h"
#include "tournaments/SimScript.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace dm::test {
namespace {

using namespace playtest;
using cup::Standing;
using enum CupMode;

/// Plays cups by touch from the game's launch, with the results of their matches staged.
class CupTest : public testing::Test {
protected:
    CupTest() {
        Launch();
        // Whenever a save has finished, the cup's file must be one that the game would take back.
        bot.watcher = [this, seen = Bytes{}]() mutable {
            // Looks at one tick in eight, and decodes only bytes that differ from the last ones
            // seen. `seen` lives in the lambda between calls, which is why it is mutable, and
            // `mode` is read afresh each time, so the check follows the cup that is being played.
            if (TickCount() % 8 != 0) return;
            const Result<Bytes> bytes = CupBytes();
            if (!bytes || *bytes == seen) return;
            seen = *bytes;
            const Result<SaveData> record = SaveData::DecodeAs(CupFile(mode), seen);
            if (!record) ADD_FAILURE() << "the cup's file would be refused: " << record.Error();
        };
    }

    static GameManager& Game() { return GameManager::Instance(); }
    static SimScript& Sim() { return SimScript::Instance(); }
    Result<Bytes> CupBytes() const { return DataManager::Instance().folder.Read(FileName(CupFile(mode))); }

    void Launch() {
        phone.Launch();
        menu::AwaitMain(bot);
    }

    /// Up to the bat-or-bowl screen of the first match.
    void Enter(CupMode cup) {
        // Set before anything is tapped, because the watcher looks for the file of this mode while
        // the menus run.
        mode = cup;
        cup::Choose(bot, mode);
        if (cup::IsResumeOffered(bot)) bot.Tap("ResumeOffer/New");
        cup::Enter(bot, mode);
    }

    bool IsOfferedAfterRestart() {
        Launch();
        cup::Choose(bot, mode);
        return cup::IsResumeOffered(bot);
    }

    // `IsOfferedAfterRestart` leaves the bot at the cup with the offer showing, which is where
    // `Resume` takes over.
    void RestartAndResume() {
        ASSERT_TRUE(IsOfferedAfterRestart());
        cup::Resume(bot);
    }

    void StartMatch() {
        menu::StartMatch(bot);
        bot.Tap(controls::kPlay);
    }

    void LeaveMatch() {
        for (const char* control : {"Menu", "Exit", "Leave"}) bot.Tap(control);
        menu::AwaitMain(bot);
    }

    /// Ends the innings in play with the player's side that many runs ahead of the target.
    static void StageResult(int lead) {
        // The lead is the player's, while `currentTotal` belongs to whoever bats, so the sign
        // turns when the player bowls. With a target of 50 and a lead of 1, a batting player gets
        // 51 and a bowling player holds the other side to 49. A lead of 0 is a tie in both cases.
        Game().currentTotal = Game().targetTotal + (Game().playerIsBowling ? -lead : lead);
        // Both flags go up before the check, so that it finds no innings left to play.
        Game().hasBatted = Game().hasBowled = true;
        EventManager::Instance().CheckBothInnings();
    }

    void FinishMatch(bool win) {
        StageResult(win ? 1 : -1);
        cup::LeaveResult(bot);
    }

    /// From the bat-or-bowl screen, plays a match for each W or L and goes on from it.
    Standing Play(std::string_view results) {
        // An empty string plays nothing and gives `PlaysOn`. A result left over after the cup has
        // ended throws, so each string must have exactly as many matches as the cup allows or
        // fewer.
        Standing standing = Standing::PlaysOn;
        for (const char result : results) {
            if (standing != Standing::PlaysOn) throw playtest::Failure("the cup has ended too soon");
            StartMatch();
            FinishMatch(result == 'W');
            standing = cup::GoOn(bot);
        }
        return standing;
    }

    /// Plays the table's matches, and has the player finish them in that place, from 0.
    Standing FinishTableIn(int place) {
        // The last match of the table is held back: the points are staged after the others, and
        // the final win then makes the game settle the table by itself.
        const int matches = mode == WorldTrophy ? 4 : (mode == TopEight ? 7 : 14);
        Play(std::string(matches - 1, 'W'));
        // Gaps too wide for the last round to close, and narrow beside a play-off's points.
        TeamList others = Game().oppTeams;
        const TeamList& table = mode == WorldTrophy ? Sim().playerPool : Sim().groupA;
        // The rows are reached through pointers, so writing to this reordered list changes the
        // points in the game's own table. The order of the list becomes the order of the table.
        others.insert(others.begin() + place, table.at(cups::PlaceOf(table, Game().myTeam)));
        // The rows get 36, 32, 28 and so on. In place 2 the player has 28, and a last win worth 3
        // makes 31, still short of the 32 above.
        for (int points = 40; const auto& row : others) row->pts = points -= 4;
        return Play("W");
    }

    Options options;
    Phone phone{options};
    Bot bot{options};
    CupMode mode = WorldTrophy;
};

// One way through a cup, from which the tests below are generated.
struct Road {
    const char* name;
    CupMode mode;
    int place;           ///< In the table; -1 where the results are all there is.
    const char* results; ///< Of the matches after the table.
};

// GoogleTest appends this to the test's name, so each road needs a unique name of letters and
// digits.
std::string NameOf(const testing::TestParamInfo<Road>& info) {
    return info.param.name;
}

class CupRoadTest : public CupTest, public testing::WithParamInterface<Road> {
protected:
    /// Plays all of the road but its last `matchesLeft` matches.
    Standing Travel(std::size_t matchesLeft = 0) {
        // `matchesLeft` must not exceed the length of `results`. With "WW" and 1 left, one match
        // follows the table; with "W" and 1 left, none does, and the standing after the table is
        // returned.
        const Road& road = GetParam();
        std::string_view results = road.results;
        results.remove_suffix(matchesLeft);
        Enter(road.mode);
        const Standing afterTable = road.place < 0 ? Standing::PlaysOn : FinishTableIn(road.place);
        return results.empty() ? afterTable : Play(results);
    }
};

using RoadToTheTrophy = CupRoadTest;

TEST_P(RoadToTheTrophy, ResumesBeforeTheLastMatchAndPaysOnce) {
    struct Reward {
        int points;
        int redos;
        bool UnlockScript::*achievement;
        bool UnlockScript::*unlock;
    };
    using U = UnlockScript;
    // Indexed by the value of `CupMode`, so the rows must keep the order of that enum. Where a cup
    // has no second flag to check, the achievement is named twice.
    constexpr std::array<Reward, 5> kRewards{{{200, 2, &U::worldAch, &U::StadiumDNight},
                                              {200, 1, &U::topAch, &U::StadiumCNight},
                                              {200, 1, &U::ruleAch, &U::allStars},
                                              {500, 0, &U::seriesAch, &U::seriesAch},
                                              {700, 1, &U::aplAch, &U::aplAch}}};
    ASSERT_EQ(Travel(1), Standing::PlaysOn);
    const Reward& reward = kRewards.at(std::size_t(mode));
    const int opponent = Game().opposition;
    RestartAndResume();
    ASSERT_EQ(cup::GoOn(bot), Standing::PlaysOn);
    // The world trophy's other semi-final is played anew.
    if (mode != WorldTrophy) {
        EXPECT_EQ(Game().opposition, opponent);
    }
    EXPECT_NE(Game().opposition, Game().myTeam);
    EXPECT_FALSE(Game().loadedMatch) << "or the match would take the last one's target";

    // Leaving in mid-match must bring the player back to that same match, so after this second
    // resume Play is tapped directly, with no `GoOn` between.
    StartMatch();
    LeaveMatch();
    RestartAndResume();
    bot.Tap(controls::kPlay);
    EXPECT_EQ(Game().final, FinalRound(mode).has_value());
    StageResult(1);
    // Read once the result is staged, so that the difference taken below covers only what is added
    // from the result screen onwards.
    const int pointsBefore = Game().aPoints;
    cup::LeaveResult(bot);
    ASSERT_EQ(cup::GoOn(bot), Standing::Won);
    // With 1200 points after a prize of 200, the pill must read 001000.
    EXPECT_EQ(ui::ReadText("PointsPill/Points"),
              fmt::format("{:06}", Game().aPoints - cups::PrizeOf(mode).points))
        << "the total stands before the prize, which is shown beside it";

    // This call starts the game again, so the checks after it see the rewards as they stand after
    // a restart. A prize paid a second time would show in the difference of points.
    EXPECT_FALSE(IsOfferedAfterRestart());
    EXPECT_FALSE(CupBytes());
    const UnlockScript& unlocks = UnlockScript::Instance();
    EXPECT_EQ(Game().aPoints - pointsBefore, reward.points);
    EXPECT_EQ(unlocks.redos, reward.redos);
    EXPECT_TRUE(unlocks.*reward.achievement);
    EXPECT_TRUE(unlocks.*reward.unlock);
    EXPECT_EQ(mode == Series ? Game().SeriesWins : Game().cups, 1);
}

// A loss inside a winning road marks a match that does not end the cup, such as the first one
// after topping the league. If it did end it, `Play` would throw at the next letter.
INSTANTIATE_TEST_SUITE_P(Cups, RoadToTheTrophy,
                         testing::Values(Road{"WorldAsPoolWinner", WorldTrophy, 0, "WW"},
                                         Road{"WorldAsRunnerUp", WorldTrophy, 1, "WW"},
                                         Road{"TopEightFromTheTop", TopEight, 0, "W"},
                                         Road{"TopEightByThePlayOff", TopEight, 2, "WW"},
                                         Road{"LadderWithASlip", RuleThemAll, -1, "WWLWWWWWWWWWWW"},
                                         Road{"SeriesFromBehind", Series, -1, "LWW"},
                                         Road{"LeagueByTheQualifier", Apl, 1, "WW"},
                                         Road{"LeagueAfterALostQualifier", Apl, 0, "LWW"},
                                         Road{"LeagueByTheEliminator", Apl, 3, "WWW"}),
                         NameOf);

using RoadOut = CupRoadTest;

// The fixture's watcher is wrapped, not replaced, so the save file is still checked. The words are
// looked for during the journey because the bot may have moved past them by the time `Travel`
// returns.
TEST_P(RoadOut, SaysSoAndCannotBeResumed) {
    bool told = false;
    bot.watcher = [&told, check = bot.watcher] {
        check();
        if (CurrentSceneName() != "BetweenMenu" || TickCount() % 8 != 0) return;
        told = told || ui::IsShowing("KnockedOut/Title") || ui::IsShowing("Outlook/Out/Words");
    };
    EXPECT_EQ(Travel(), Standing::Out);
    EXPECT_TRUE(told);
    const int points = Game().aPoints;
    EXPECT_FALSE(IsOfferedAfterRestart());
    EXPECT_EQ(Game().aPoints, points);
    EXPECT_EQ(Game().cups + Game().SeriesWins, 0);
    // The watcher refers to the local `told`, while the bot belongs to the fixture and outlives
    // this body.
    bot.watcher = {};
}

// The series "LLW" plays its third match although two are lost, and only then is the player out.
INSTANTIATE_TEST_SUITE_P(
    Cups, RoadOut,
    testing::Values(Road{"WorldPool", WorldTrophy, 2, ""}, Road{"WorldSemiFinal", WorldTrophy, 0, "L"},
                    Road{"TopEightTable", TopEight, 3, ""}, Road{"TopEightPlayOff", TopEight, 1, "L"},
                    Road{"Series", Series, -1, "LLW"}, Road{"LeagueTable", Apl, 4, ""},
                    Road{"LeagueEliminator", Apl, 2, "L"}, Road{"LeagueSecondPlayOff", Apl, 0, "LL"}),
    NameOf);

TEST_F(CupTest, ALostFinalCanBePlayedAgainAndDoesNotReachTheNextCup) {
    Enter(TopEight);
    FinishTableIn(0);
    EXPECT_EQ(Play("L"), Standing::Out);
    cup::ResumeOrStart(bot, mode);
    ASSERT_EQ(cup::GoOn(bot), Standing::PlaysOn);
    EXPECT_TRUE(Game().final);

    menu::Leave(bot, "Innings");
    bot.Tap("Home");
    menu::AwaitMain(bot);
    Enter(TopEight);
    EXPECT_EQ(Play("W"), Standing::PlaysOn);
    // The first cup left staged points of 36 and below in its table, so round 1 and a top score of
    // 3 show that nothing of it was carried over.
    EXPECT_EQ(Sim().round, 1);
    EXPECT_EQ(Standings(Sim().groupA).front()->pts, 3);
}

TEST_F(CupTest, StartingAgainAfterBackingOutFindsWholeTables) {
    cup::Choose(bot, WorldTrophy);
    ASSERT_FALSE(cup::IsResumeOffered(bot));
    EXPECT_FALSE(ui::IsShowing("OneTeam/ALL STARS"));
    // Each side is picked without a restart, so a pool cut short by the previous try would show. A
    // pool has five rows, in places 0 to 4, and a place of 5 therefore means that the team is not
    // in it.
    for (const auto& [side, absent] : {std::pair{"ZIMBABWE", 12}, {"IRELAND", 9}, {"ENGLAND", 10}}) {
        bot.Tap(std::string("OneTeam/") + side);
        cup::Enter(bot, WorldTrophy);
        EXPECT_EQ(Game().oppTeams.size(), 4U) << side;
        EXPECT_EQ(cups::PlaceOf(Sim().playerPool, absent), 5) << side;
        EXPECT_LT(cups::PlaceOf(Sim().playerPool, Game().myTeam), 5) << side;
        menu::Leave(bot, "Innings");
        menu::Leave(bot, "Pools");
    }
}

// The league is chosen first and backed out of, so a setting left behind by it would show in the
// cup entered next.
TEST_F(CupTest, TheCarouselStartsTheCupThatItShows) {
    cup::Choose(bot, Apl);
    menu::Leave(bot, "League");
    Enter(WorldTrophy);
    EXPECT_EQ(Game().cupMode, WorldTrophy);
    EXPECT_EQ(Game().oppositionLevel, 5);
}

TEST_F(CupTest, ChallengesSaveTheCareerAndLeaveTheCupAlone) {
    Enter(TopEight);
    Play("W");
    const Bytes saved = *CupBytes();
    menu::Leave(bot, "Innings");
    bot.Tap("Home");
    menu::AwaitMain(bot);

    for (const bool playsItOut : {false, true}) {
        menu::StartChallenge(bot, "SUPER OVER", 1);
        bot.Tap(controls::kPlay);
        if (playsItOut) StageResult(1);
        // Raised in memory only. It survives the return to the menu only if leaving the challenge
        // has saved it, whether the match was finished or abandoned.
        const int ranking = ++Game().rankingScore;
        playsItOut ? menu::LeaveResult(bot) : LeaveMatch();
        bot.Wait(1);
        EXPECT_EQ(Game().rankingScore, ranking) << "the menu has loaded the career again";
        EXPECT_EQ(*CupBytes(), saved);
    }
}

TEST_F(CupTest, ADragTurnsTheTrophy) {
    Enter(Series);
    ASSERT_EQ(Play("WWL"), Standing::Won);
    // The finger moves 100 across and 300 down the axes, yet the trophy may only turn about its
    // upright: `Forward` swings while `Up` stays put.
    bot.Swipe([](float t) { return Vec2{400 + 100 * t, 1000 + 300 * t}; }, 10);
    EXPECT_NEAR(FindByName("Trophys")->Forward().x, -0.6F, 0.1F);
    EXPECT_NEAR(FindByName("Trophys")->Up().y, 1, 1e-4);
}

class EveryCup : public CupTest, public testing::WithParamInterface<CupMode> {
protected:
    /// Bats on until the bowler is about to start his second over.
    void PlayAnOver() {
        bot.Await([] { return DataManager::Instance().oversBowled == 1; }, "the second over", 300);
    }
};

TEST_P(EveryCup, ResumesBetweenMatchesAndInMidInnings) {
    Enter(GetParam());
    Play("W");
    const int opponent = Game().opposition;
    RestartAndResume();
    ASSERT_EQ(cup::GoOn(bot), Standing::PlaysOn);
    EXPECT_EQ(Game().opposition, opponent);

    StartMatch();
    PlayAnOver();
    // A known score to look for after the restart, in place of whatever the over brought.
    Game().currentTotal = 9;
    const int target = Game().targetTotal;
    const int wickets = DataManager::Instance().noOutBatsmin;
    LeaveMatch();
    RestartAndResume();
    bot.Tap(controls::kPlay);
    EXPECT_EQ(Game().opposition, opponent);
    EXPECT_EQ(Game().currentTotal, 9);
    EXPECT_EQ(Game().targetTotal, target);
    // Five overs are 30 balls, and one over has been bowled: 30 - 6 = 24. The match after this one
    // must start from 30 again.
    EXPECT_EQ(EventManager::Instance().remainingBalls, 24);
    EXPECT_EQ(DataManager::Instance().noOutBatsmin, wickets);

    FinishMatch(true);
    ASSERT_EQ(cup::GoOn(bot), Standing::PlaysOn);
    StartMatch();
    EXPECT_EQ(EventManager::Instance().remainingBalls, 30);
    EXPECT_EQ(Game().currentTotal, 0);
}

TEST_P(EveryCup, ResumesAfterTheInningsBreakWithTheSecondInnings) {
    Enter(GetParam());
    bot.Tap("Bat and bowl");
    menu::StartMatch(bot);
    // Kept now, because the sides change over at the break and the flag with them.
    const bool bowledFirst = Game().playerIsBowling;
    const int total = PlayInnings(bot).runs;
    ASSERT_TRUE(IsInningsBreak());

    RestartAndResume();
    EXPECT_EQ(CurrentSceneName(), bowledFirst ? "Cricket" : "CricketBowling");
    EXPECT_NE(PlayInnings(bot).result, "BREAK");
    // The target is the first innings' total itself, not one more, so drawing level is a tie.
    EXPECT_EQ(Game().targetTotal, total);
}

TEST_P(EveryCup, ATieGoesToASuperOverThatAloneIsBooked) {
    Enter(GetParam());
    // Modes with an odd value bowl, so the tie is reached from both sides of the game across the
    // suite.
    if (int(mode) % 2 == 1) bot.Tap("Bowl only");
    StartMatch();
    StageResult(0);
    bot.Tap(controls::kContinue);
    EXPECT_EQ(Game().targetTotal, Game().superOverTotal);
    const Report over = PlayInnings(bot);
    // Wides do not count towards the six balls, and the over can end early, so any count from 1 to
    // 6 will do.
    EXPECT_THAT(std::ssize(over.deliveries) - over.Wides(), testing::AllOf(testing::Gt(0), testing::Le(6)));
    // The super over is really played and may itself be drawn; the next one is then staged as a
    // win, so that the cup can go on.
    if (over.result == "DREW") {
        bot.Tap(controls::kContinue);
        StageResult(1);
    }
    cup::LeaveResult(bot);
    ASSERT_EQ(cup::GoOn(bot), Standing::PlaysOn);
    EXPECT_EQ(Game().wins + Game().loses, 1);
    EXPECT_EQ(Game().gameType, 5);

    // Abandoning a super over must leave the file as it was before the match: the tie behind it is
    // not booked.
    const Bytes saved = *CupBytes();
    StartMatch();
    StageResult(0);
    bot.Tap(controls::kContinue);
    LeaveMatch();
    EXPECT_EQ(*CupBytes(), saved);
}

INSTANTIATE_TEST_SUITE_P(Cups, EveryCup, testing::ValuesIn(kCupModes));

} // namespace
} // namespace dm::test
