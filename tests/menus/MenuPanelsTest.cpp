#include "playtest/Menu.h"
#include "playtest/Phone.h"

#include "platform/ui/Inspect.h"
#include "state/GameManager.h"

#include <gtest/gtest.h>

namespace dm::test {
namespace {

using namespace playtest;
using Kind = TouchEvent::Kind;
using enum CupMode;

/// Two fingers leave the screen in one tick: the first opens a panel, and the second lands on what that
/// panel slides in over, which must not answer.
struct QuickTaps {
    const char* name;
    std::vector<const char*> way; ///< taps from the main panel to where both fingers go down
    const char* first;
    const char* second;
    std::vector<const char*> then; ///< taps after, as the first alone leads
    const char* ends;              ///< the screen that they end on
    CupMode cup;
};

std::string NameOf(const testing::TestParamInfo<QuickTaps>& info) {
    return info.param.name;
}

class MenuPanelsTest : public testing::TestWithParam<QuickTaps> {
protected:
    /// Longer than a panel takes to slide in and the one it covers to fade.
    static constexpr double kSettling = 1.5;

    MenuPanelsTest() {
        phone.Launch();
        menu::AwaitMain(bot);
    }

    void LiftTogether(std::string_view first, std::string_view second) {
        bot.Wait(kSettling);
        const std::optional<Vec2> a = ui::TapPoint(first);
        const std::optional<Vec2> b = ui::TapPoint(second);
        ASSERT_TRUE(a && b) << first << ", " << second;
        bot.Finger(Kind::Down, *a, 0);
        bot.Finger(Kind::Down, *b, 1);
        bot.Tick();
        bot.Finger(Kind::Up, *a, 0);
        bot.Finger(Kind::Up, *b, 1);
        bot.Tick();
    }

    Options options;
    Phone phone{options};
    Bot bot{options};
};

TEST_P(MenuPanelsTest, ATapOnWhatANewPanelCoversDoesNothing) {
    const QuickTaps& taps = GetParam();
    for (const char* control : taps.way) bot.Tap(control);
    LiftTogether(taps.first, taps.second);
    for (const char* control : taps.then) bot.Tap(control);
    bot.Wait(kSettling);
    EXPECT_TRUE(ui::IsShowing(std::string(taps.ends) + "/Back"));
    EXPECT_EQ(GameManager::Instance().cupMode, taps.cup);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuPanelsTest,
    testing::Values(
        QuickTaps{"FriendlyAndChallenges",
                  {},
                  "Main/Friendly",
                  "Main/MiniGames",
                  {"Teams/Next"},
                  "Venue",
                  WorldTrophy},
        QuickTaps{
            "FriendlyAndCups", {}, "Main/Friendly", "Main/Tournaments", {"Teams/Next"}, "Venue", WorldTrophy},
        QuickTaps{"SeriesAndTheCupBeforeIt",
                  {"Main/Tournaments", "Carousel/Next", "Carousel/Next", "Carousel/Next"},
                  "Carousel/Play",
                  "Carousel/Previous",
                  {"Teams/Next", "SeriesLength/Next"},
                  "Innings",
                  Series},
        QuickTaps{"CupAndBack",
                  {"Main/Tournaments", "Carousel/Next", "Carousel/Play"},
                  "OneTeam/Next",
                  "OneTeam/Back",
                  {"Innings/Back"},
                  "OneTeam",
                  TopEight}),
    NameOf);

} // namespace
} // namespace dm::test
