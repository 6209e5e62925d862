#include "playtest/Menu.h"
#include "batting/TouchInput.h"
#include "bowler/BowlingController.h"
#include "bowler/PitchMarker.h"
#include "bowling/PlayerBowling.h"
#include "fielding/PlacedFielder.h"
#include "match/EventManager.h"
#include "menus/Prices.h"
#include "platform/Engine.h"
#include "platform/physics/Body.h"
#include "platform/render/Marker.h"
#include "platform/ui/Inspect.h"
#include "playtest/Controls.h"
#include "playtest/Friendly.h"
#include "playtest/Innings.h"
#include "playtest/Phone.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/UnlockScript.h"
#include "support/SavedFiles.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>

namespace dm::test {
namespace {

using namespace playtest;
using ui::ReadText;

/// What a player could tell of the settings in the match that follows them.
struct Sight {
    std::string difficulty;  ///< On the card before play.
    float timing = 0;        ///< Metres by which the player's timing windows are widened, on his first ball.
    float bowlingTarget = 0; ///< The radius of the area at which the player bowls his first ball, m.
    float releaseSpeed = 0;  ///< Of the first ball, m/s.
    float fieldersAim = 0; ///< The distance within which a fielder runs at the ball itself, not ahead of it.
    float target = 0;      ///< As the score bar shows it.
    float paceMarked = 0;  ///< The shares of the pace and of the spin deliveries whose landing is marked.
    float spinMarked = 0;
    float buzzes = 0; ///< Of the phone.
};

/// Fills in a `Sight` tick by tick, as the innings is played.
class Spotter {
public:
    explicit Spotter(Sight& sight)
        : sight(sight), bowler(FindByTag<BowlingController>("BowlerTag")),
          marker(FindByTag<PitchMarker>("PitchMarkerTag")) {
        Engine::Current().device.vibrator = [this] { ++this->sight.buzzes; };
        if (const Ref<PlacedFielder> fielder = FindByTag<PlacedFielder>("FielderTag"))
            sight.fieldersAim = fielder->PredictDistance();
    }

    void Look() {
        Kind& kind = kinds.at(bowler->IsSpinner() ? 1 : 0);
        const bool marked = marker && marker->graphicImage->Object().IsActive();
        if (marked && !wasMarked) ++kind.marked;
        wasMarked = marked;
        const std::size_t bowled = EventManager::Instance().BallByBall().size();
        if (bowled == released) return;
        released = bowled;
        ++kind.deliveries;
        if (bowled > 1) return;
        sight.releaseSpeed = Length(FindByTag<Body>("BallTag")->velocity);
        sight.target = float(std::stoi(ReadText("Target")));
        if (const Ref<TouchInput> batting = FindByTag<TouchInput>("MainCamera"))
            sight.timing = batting->batSkillLevel;
        if (const Ref<PlayerBowling> player = FindByTag<PlayerBowling>("BowlerTag"))
            sight.bowlingTarget = player->AreasFor(0).goodAreaGood.radius;
    }

    void Sum() {
        const auto share = [](const Kind& kind) {
            return kind.deliveries > 0 ? float(kind.marked) / float(kind.deliveries) : 0;
        };
        sight.paceMarked = share(kinds[0]);
        sight.spinMarked = share(kinds[1]);
    }

private:
    struct Kind {
        int deliveries = 0;
        int marked = 0;
    };

    Sight& sight;
    Ref<BowlingController> bowler;
    Ref<PitchMarker> marker;
    std::array<Kind, 2> kinds{};
    bool wasMarked = false;
    std::size_t released = 0;
};

/// A player with a phone: from a first launch, each time with the same seeds, and only by touch.
class MenuTest : public testing::Test {
protected:
    MenuTest() { Install(); }

    static GameManager& Game() { return GameManager::Instance(); }

    /// As on a phone that has never had the game: an empty data folder, and the same seeds every time.
    void Install() {
        bot.reset();
        phone.reset();
        phone.emplace(options);
        bot.emplace(options);
        Launch();
    }

    void Launch() {
        phone->Launch();
        menu::AwaitMain(*bot);
    }

    /// Waits until that is on the screen and on top, and for the panel that holds it to settle.
    void AwaitSight(const std::string& path) {
        constexpr double kSettlingSeconds = 1.2;
        bot->Await([&path] { return ui::IsShowing(path); }, path);
        bot->Wait(kSettlingSeconds);
    }

    static bool IsLit(std::string_view toggle) { return ui::IsShowing(fmt::format("{}/Lit", toggle)); }

    /// The number in a line such as "+140 Awesome points".
    static int NumberIn(std::string_view path) { return std::stoi(ReadText(path)); }
    static std::string Points(int points) { return fmt::format("{:06}", points); }

    void PickTeams() {
        bot->Tap("Main/Friendly");
        bot->Tap("Player/INDIA");
        bot->Tap("Computer/ENGLAND");
        bot->Tap("Teams/Next");
    }

    /// Closes the game on a career that holds that many points, and opens it again.
    void ReturnWith(int points) {
        Game().aPoints = points;
        DataManager::Instance().SaveStats();
        DataManager::Instance().SaveMG();
        Launch();
    }

    void Visit(const char* button, const char* scene) {
        bot->Tap(button);
        bot->AwaitScene(scene);
    }

    void LeaveScene(const char* screen) {
        menu::Leave(*bot, screen);
        menu::AwaitMain(*bot);
    }

    void LeaveMatch() {
        for (const char* control : {"Menu", "Exit", "Leave"}) bot->Tap(control);
        menu::AwaitMain(*bot);
    }

    /// Sets up a friendly between the same sides, plays its one innings, and notes what the settings did.
    Sight Watch(Duty duty) {
        PickTeams();
        bot->Tap("Venue/PlayHere");
        bot->Tap(duty == Duty::Bowl ? "Bowl only" : "Bat only");
        menu::StartMatch(*bot);
        AwaitSight("PreMatch/Difficulty");
        Sight sight{.difficulty = ReadText("PreMatch/Difficulty")};
        Spotter spotter(sight);
        bot->watcher = [&spotter] { spotter.Look(); };
        PlayInnings(*bot);
        bot->watcher = {};
        spotter.Sum();
        return sight;
    }

    Options options;
    std::optional<Phone> phone;
    std::optional<Bot> bot;
};

TEST_F(MenuTest, AFirstLaunchTeachesAFriendlyAndComesBack) {
    EXPECT_EQ(ReadText("Main/Points"), "000000");
    bot->Tap("Main/Friendly");
    AwaitSight("Teams/Next");
    for (const char* list : {"Player", "Computer"}) {
        const auto lit = [list](const ui::Sighting& toggle) {
            return toggle.path.find(list) != std::string::npos && IsLit(toggle.path);
        };
        EXPECT_EQ(std::ranges::count_if(ui::TappableControls(), lit), 1) << "a side is chosen for " << list;
    }
    EXPECT_TRUE(IsLit("Overs/5"));
    bot->Tap("Player/INDIA");
    bot->Tap("Computer/ENGLAND");
    bot->Tap("Teams/Next");
    bot->Tap("Venue/PlayHere");
    AwaitSight("Innings/Start");
    EXPECT_EQ(ReadText("Fixture/Details"), "5 overs \u2013 Greenbank Park");
    EXPECT_EQ(ReadText("Home/Name"), "INDIA");
    EXPECT_EQ(ReadText("Away/Name"), "ENGLAND");

    // The toss: the match waits for the coin, and only a won toss leaves the choice to the player.
    bot->Tap("Bat and bowl");
    EXPECT_EQ(ReadText("TossResult"), "Tossing...");
    EXPECT_FALSE(ui::TapPoint("Innings/Start"));
    bot->Await([] { return ReadText("TossResult") != "Tossing..."; }, "the toss");
    const bool won = ReadText("TossResult") == "Toss Won";
    EXPECT_EQ(ui::TapPoint("Bowl first").has_value(), won);
    if (won) bot->Tap("Bowl first");
    const bool bowlsFirst = IsLit("Order/Bowl first");
    EXPECT_NE(bowlsFirst, IsLit("Order/Bat first"));

    // A first match is preceded by the tips for its first innings, which lead on to it.
    bot->Tap("Innings/Start");
    bot->Await([] { return ui::TapPoint("Tips/Next").has_value(); }, "the tips");
    EXPECT_TRUE(IsLit(bowlsFirst ? "Tips/Bowling" : "Tips/Batting"));
    int pages = 0;
    for (; CurrentSceneName() == "Menu"; ++pages) {
        bot->Tap("Tips/Next");
        bot->Await([] { return CurrentSceneName() != "Menu" || ui::TapPoint("Tips/Next"); }, "a page");
    }
    EXPECT_EQ(pages, bowlsFirst ? 7 : 6);
    EXPECT_EQ(CurrentSceneName(), bowlsFirst ? "CricketBowling" : "Cricket");

    AwaitSight("PreMatch/Kind");
    EXPECT_EQ(ReadText("PreMatch/Kind"), "FRIENDLY");
    EXPECT_EQ(ReadText("PreMatch/Player/Name"), "INDIA");
    EXPECT_EQ(ReadText("PreMatch/Opposition/Name"), "ENGLAND");
    EXPECT_EQ(ReadText("PreMatch/Venue"), "GREENBANK PARK");
    const Report first = PlayInnings(*bot);
    ASSERT_TRUE(IsInningsBreak());
    EXPECT_EQ(ReadText("InningsBreak/Headline"), bowlsFirst ? "ENGLAND" : "INDIA");
    EXPECT_EQ(ReadText("InningsBreak/Total"), std::to_string(first.runs));
    // The result shows its own innings' points; the first innings' wait over the break and are banked with
    // them.
    const int heldOver = Game().tempPoints;
    StartSecondInnings(*bot);
    EXPECT_EQ(CurrentSceneName(), bowlsFirst ? "Cricket" : "CricketBowling");
    const Report second = PlayInnings(*bot);

    const int ours = bowlsFirst ? second.runs : first.runs;
    const int theirs = bowlsFirst ? first.runs : second.runs;
    const char* result = ours > theirs ? "WIN" : (ours < theirs ? "LOST" : "DREW");
    EXPECT_EQ(ReadText("Result/Headline"), fmt::format("INDIA {}", result));
    const int points = heldOver + NumberIn("PointsWon");
    const int ranking = NumberIn("RankingWon");
    EXPECT_GT(points, 0);
    menu::LeaveResult(*bot);
    EXPECT_EQ(ReadText("Main/Points"), Points(points)) << "what both innings won";
    EXPECT_EQ(ReadText("Main/Ranking"), Points(ranking));

    const SaveData career = Saved(SaveFile::Stats);
    EXPECT_EQ(career.Get<int>("wins") + career.Get<int>("loses") + career.Get<int>("Draws"), 1);
    EXPECT_EQ(career.Get<int>(ours > theirs ? "wins" : (ours < theirs ? "loses" : "Draws")), 1);
    EXPECT_EQ(career.Get<int>("totalAPoints"), points);
    EXPECT_EQ(Saved(SaveFile::MiniGames).Get<int>("totalAPoints"), points);
    EXPECT_TRUE(career.Get<bool>("tipsViewed"));

    // Once seen, the tips no longer stand in the way.
    Launch();
    EXPECT_EQ(ReadText("Main/Points"), Points(points));
    PickTeams();
    bot->Tap("Venue/PlayHere");
    bot->Tap("Innings/Start");
    bot->Await([] { return CurrentSceneName() != "Menu" || ui::IsShowing("Tips/Next"); }, "the match");
    EXPECT_EQ(CurrentSceneName(), "Cricket");
}

TEST_F(MenuTest, PointsEarnedAreSpentOnEachUnlockAndOutlastARestart) {
    constexpr int kSavings = 6000;
    ReturnWith(kSavings);
    PickTeams();
    bot->Tap("Venue/PlayHere");
    bot->Tap("Bowl only");
    menu::StartMatch(*bot);
    PlayInnings(*bot);
    int points = kSavings + NumberIn("PointsWon");
    menu::LeaveResult(*bot);
    EXPECT_EQ(ReadText("Main/Points"), Points(points));

    // Buying the venue starts a match there at once, in which the player bats whatever he did last.
    PickTeams();
    bot->Tap("Venue/Previous");
    AwaitSight("Venue/PitchType");
    EXPECT_EQ(ReadText("PitchName"), "Eden Oval");
    EXPECT_EQ(ReadText("PitchType"), "2500 Awesome points to unlock");
    bot->Tap("Venue/PlayHere");
    AwaitSight("Notice/Yes");
    bot->Tap("Notice/Yes");
    menu::AwaitMatch(*bot);
    points -= prices::kEdenOval;
    EXPECT_EQ(CurrentSceneName(), "Cricket");
    AwaitSight("PreMatch/Venue");
    EXPECT_EQ(ReadText("PreMatch/Venue"), "EDEN OVAL");
    bot->Tap(controls::kPlay);
    LeaveMatch();
    EXPECT_EQ(ReadText("Main/Points"), Points(points));

    Visit("Main/TeamLevel", "TeamLevel");
    bot->Tap("Next");
    bot->Tap("Next");
    EXPECT_EQ(ReadText("TeamName"), "INDIA");
    points -= NumberIn("Price");
    bot->Tap("Batting/LevelUp");
    bot->Tap("Confirm");
    bot->Wait(4);
    LeaveScene("TeamLevel");
    EXPECT_EQ(ReadText("Main/Points"), Points(points));

    Visit("Main/BatShop", "BatViewer");
    bot->Tap("Next");
    points -= NumberIn("Price");
    bot->Tap("Buy");
    bot->Wait(1.4);
    for (int page = 0; page < UnlockScript::kBatBrandCount; ++page) bot->Tap("Next");
    const int plans = NumberIn("PlanCount") + 1;
    points -= NumberIn("Price");
    bot->Tap("Buy");
    LeaveScene("BatShop");
    EXPECT_EQ(ReadText("Main/Points"), Points(points));

    // The game is closed as soon as the rules are bought and switched on.
    bot->Tap("Main/BackyardRules");
    bot->Tap("Backyard/Unlock");
    bot->Tap("UnlockRules");
    bot->Tap("Rules on");
    LeaveScene("Backyard");
    points -= prices::kBackyardRules;
    EXPECT_EQ(ReadText("Main/Points"), Points(points));
    EXPECT_EQ(ReadText("BackyardRules/LockText"), "");

    Launch();
    EXPECT_EQ(ReadText("Main/Points"), Points(points));
    EXPECT_EQ(ReadText("BackyardRules/LockText"), "");
    bot->Tap("Main/BackyardRules");
    AwaitSight("Backyard/Back");
    EXPECT_TRUE(IsLit("Rules on"));
    LeaveScene("Backyard");

    PickTeams();
    bot->Tap("Venue/Previous");
    AwaitSight("Venue/PitchType");
    EXPECT_EQ(ReadText("PitchName"), "Eden Oval");
    EXPECT_NE(ReadText("PitchType"), "2500 Awesome points to unlock");
    menu::Leave(*bot, "Venue");
    LeaveScene("Teams");

    Visit("Main/TeamLevel", "TeamLevel");
    bot->Tap("Next");
    bot->Tap("Next");
    AwaitSight("LevelUps");
    EXPECT_EQ(ReadText("LevelUps"), "1");
    LeaveScene("TeamLevel");

    Visit("Main/BatShop", "BatViewer");
    bot->Tap("Next");
    AwaitSight("Level");
    EXPECT_EQ(ReadText("Level"), "2");
    for (int page = 0; page < UnlockScript::kBatBrandCount; ++page) bot->Tap("Next");
    EXPECT_EQ(ReadText("PlanCount"), std::to_string(plans));
    LeaveScene("BatShop");

    const SaveData career = Saved(SaveFile::Stats);
    EXPECT_EQ(career.Get<int>("totalAPoints"), points);
    EXPECT_EQ(Saved(SaveFile::MiniGames).Get<int>("totalAPoints"), points);
    EXPECT_TRUE(career.Get<bool>("stadiumE"));
    EXPECT_TRUE(career.Get<bool>("spice"));
    EXPECT_TRUE(career.Get<bool>("gardenRules"));
    EXPECT_EQ(career.Get<StoredLevels>("teamLvl").at(2), 1);
    EXPECT_EQ(career.Get<int>("bowlingPlans"), plans);
}

enum class Change { Less, Same, More };

struct SettingCase {
    const char* option;
    Duty duty;
    float Sight::*measure;
    Change change; ///< From a match after a first launch, whose settings nobody has touched.
    const char* difficulty = nullptr;
    /// A fresh career fields at 0.5, a little less helped than "Normal", which is lit until a choice is made.
    bool litAtFirstLaunch = false;
};

TEST_F(MenuTest, EachSettingChangesTheMatchThatFollows) {
    using S = Sight;
    using enum Change;
    // clang-format off
    const SettingCase cases[]{
        {"Batting/Easy", Duty::Bat, &S::timing, More, "Rookie"},
        {"Batting/Normal", Duty::Bat, &S::timing, Same, "Club"},
        {"Batting/Hard", Duty::Bat, &S::timing, Less, "Pro"},
        {"Bowling/Easy", Duty::Bowl, &S::bowlingTarget, More, "Club"},
        {"Bowling/Hard", Duty::Bowl, &S::bowlingTarget, Same, "Pro"},
        {"Ball speed/Slow", Duty::Bat, &S::releaseSpeed, Less},
        {"Ball speed/Normal", Duty::Bat, &S::releaseSpeed, Same},
        {"Ball speed/Fast", Duty::Bat, &S::releaseSpeed, More},
        {"Fielding/Normal", Duty::Bat, &S::fieldersAim, Less, nullptr, true},
        {"Fielding/Improved", Duty::Bat, &S::fieldersAim, Less},
        {"Targets/Normal", Duty::Bat, &S::target, Same},
        {"Targets/Hard", Duty::Bat, &S::target, More},
        {"Pitch marker/On", Duty::Bat, &S::spinMarked, More},
        {"Pitch marker/Pace only", Duty::Bat, &S::spinMarked, Same},
        {"Pitch marker/Off", Duty::Bat, &S::paceMarked, Less},
        {"Vibration/On", Duty::Bat, &S::buzzes, Same},
        {"Vibration/Off", Duty::Bat, &S::buzzes, Less},
    };
    // clang-format on
    const auto openSettings = [this] {
        bot->Tap("OpenSettings");
        AwaitSight("Settings/Back");
    };
    const auto leaveSettings = [this] {
        menu::Leave(*bot, "Settings");
        menu::AwaitMain(*bot);
    };
    std::map<Duty, Sight> usual;
    for (const Duty duty : {Duty::Bat, Duty::Bowl}) {
        Install();
        openSettings();
        leaveSettings();
        usual[duty] = Watch(duty);
    }

    for (const auto& [option, duty, measure, change, difficulty, litAtFirstLaunch] : cases) {
        SCOPED_TRACE(option);
        const std::string toggle = fmt::format("Settings/{}", option);
        Install();
        openSettings();
        EXPECT_EQ(IsLit(toggle), change == Same || litAtFirstLaunch) << "a first launch shows what it plays";
        bot->Tap(toggle);
        leaveSettings();
        const Sight sight = Watch(duty);
        const float was = usual[duty].*measure;
        const float now = sight.*measure;
        if (change == Less) {
            EXPECT_LT(now, was);
        } else if (change == Same) {
            EXPECT_EQ(now, was);
        } else {
            EXPECT_GT(now, was);
        }
        if (difficulty) {
            EXPECT_EQ(sight.difficulty, difficulty);
        }

        Launch();
        openSettings();
        EXPECT_TRUE(IsLit(toggle)) << "after a restart";
    }
}

} // namespace
} // namespace dm::test
