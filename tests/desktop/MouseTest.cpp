#include "bowling/SwipeBowling.h"
#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "platform/Engine.h"
#include "platform/device/Assets.h"
#include "platform/device/Device.h"
#include "platform/device/TemporaryFolder.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Inspect.h"
#include "playtest/Controls.h"
#include "playtest/Menu.h"
#include "playtest/Phone.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace dm::test {
namespace {

using namespace playtest;
using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kWindow{360, 640};
/// Window pixels for each pixel of the virtual screen, whose short side is 1080.
constexpr float kScale = float(kWindow.x) / 1080;
/// Generous: on a loaded machine the software renderer may draw a few frames a second, and game time with
/// them.
constexpr double kPatienceSeconds = 180;
constexpr double kRetrySeconds = 2;

/// A tap or a swipe, where the headless game found its control, and how long after the last one that control
/// had settled there.
struct Gesture {
    std::string button;  ///< The name that the game logs for the tap; empty for the bowler's swipe.
    Vec2 from{0}, to{0}; ///< In touch coordinates
    double afterSeconds = 0;
};

/// The way from the first screen of a first launch into a friendly in which the player bowls, and his first
/// ball, as the same build plays it without a window.
std::vector<Gesture> FindTheWay() {
    const Options options{.windowSize = kWindow};
    Phone phone(options);
    Bot bot(options);
    phone.Launch();
    menu::AwaitMain(bot);

    std::vector<Gesture> way;
    double since = bot.SecondsPlayed();
    const auto tap = [&](const std::string& path) {
        std::optional<Vec2> point;
        const auto isSettled = [&] {
            const std::optional<Vec2> before = std::exchange(point, ui::TapPoint(path));
            return point && point == before;
        };
        bot.Await(isSettled, path);
        way.push_back({path.substr(path.rfind('/') + 1), *point, *point, bot.SecondsPlayed() - since});
        bot.TapAt(*point);
        since = bot.SecondsPlayed();
    };
    for (const char* path : {"Main/Friendly", "Teams/Next", "Venue/PlayHere", "Bowl only", "Innings/Start"})
        tap(path);
    while (CurrentSceneName() == "Menu") {
        tap("Tips/Next");
        bot.Await([] { return CurrentSceneName() != "Menu" || ui::TapPoint("Tips/Next"); }, "a page");
    }
    tap(controls::kPlay);

    // A ball of good length at a medium pace, as the bot's bowler swipes it.
    since = bot.SecondsPlayed();
    const Ref<TouchBowlingScript> input = FindByTag<TouchBowlingScript>("MainCamera");
    bot.Await([&] { return input->proceed && !input->ballBowled; }, "the bowler's turn");
    const Vec3 target = FindByTag<SwipeBowling>("BowlerTag")->AreasFor(0).goodAreaGood.centre;
    const Vec2 to{input->Object().Get<Camera>()->WorldToScreen(target)};
    const Vec2 from = to - Vec2{0, 0.25F * ScreenSize().y};
    way.push_back({"", from, to, bot.SecondsPlayed() - since});
    bot.Swipe([&](float along) { return Lerp(from, to, along); }, 12);
    bot.Await([] { return !EventManager::Instance().BallByBall().empty(); }, "the ball");
    return way;
}

/// Runs the built game in a window of the display that the test has, and works it with xdotool.
class Program {
public:
    Program() {
        const std::string start = fmt::format(
            "'{}/dunmarrow' --data-dir '{}/data' --window {}x{} >'{}/output' 2>&1 & echo $! >'{}/pid'",
            ProgramFolder(), folder.Path(), kWindow.x, kWindow.y, folder.Path(), folder.Path());
        EXPECT_EQ(std::system(start.c_str()), 0);
        std::ifstream(folder.Path() + "/pid") >> pid;
    }
    ~Program() {
        if (pid > 0 && ::kill(pid, SIGTERM) == 0) {
            for (int look = 0; look < 100 && ::kill(pid, 0) == 0; ++look)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::string Log() const {
        std::ifstream file(folder.Path() + "/data/diagnostic.log");
        return {std::istreambuf_iterator<char>(file), {}};
    }
    int Count(const std::string& line) const {
        const std::string log = Log();
        int count = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        return count;
    }
    bool IsRunning() const { return ::kill(pid, 0) == 0; }

    /// Waits until the log has that line more than `times` times; false if the game ends or takes too long.
    bool AwaitLine(const std::string& line, int times = 0, double seconds = kPatienceSeconds) const {
        for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
            if (Count(line) > times) return true;
            if (!IsRunning()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    /// Moves the mouse along the gesture, pressed, in the tenth of a second or so that a finger takes.
    bool Perform(const Gesture& gesture) const {
        const auto pixel = [](Vec2 touch) {
            return fmt::format("{} {}", RoundToInt(touch.x * kScale),
                               RoundToInt(kWindow.y - touch.y * kScale));
        };
        std::string moves;
        for (int step = 1; step <= 6; ++step)
            moves += fmt::format(" sleep 0.03 mousemove --window %1 {}",
                                 pixel(Lerp(gesture.from, gesture.to, float(step) / 6)));
        const std::string line =
            fmt::format("xdotool search --sync --onlyvisible --name Dunmarrow mousemove --window %1 {} "
                        "mousedown 1{} mouseup 1",
                        pixel(gesture.from), moves);
        return std::system(line.c_str()) == 0;
    }

    /// Waits as long as the control took to settle without a window, then performs the gesture until the
    /// log shows its line, and tries again while it does not.
    bool Repeat(const Gesture& gesture, const std::string& line) const {
        std::this_thread::sleep_for(std::chrono::duration<double>(gesture.afterSeconds));
        const int before = Count(line);
        for (const auto end = Clock::now() + std::chrono::duration<double>(kPatienceSeconds);
             Clock::now() < end;) {
            if (!Perform(gesture)) return false;
            if (AwaitLine(line, before, kRetrySeconds)) return true;
        }
        return false;
    }

private:
    TemporaryFolder folder;
    pid_t pid = 0;
};

bool HasTools() {
    return std::getenv("DISPLAY") && std::system("command -v xdotool >/dev/null") == 0;
}

TEST(Mouse, ClicksIntoAFriendlyAndSwipesABall) {
    if (!HasTools()) GTEST_SKIP() << "needs an X display and xdotool";
    const std::vector<Gesture> way = FindTheWay();

    const Program game;
    ASSERT_TRUE(game.AwaitLine("Check Unlock")) << game.Log();
    for (const Gesture& gesture : way) {
        if (gesture.button.empty()) {
            ASSERT_TRUE(game.AwaitLine("Scene CricketBowling")) << game.Log();
            // Swiped again only until the swipe is taken: the run-up that follows may outlast a retry.
            ASSERT_TRUE(game.Repeat(gesture, "playerBowl DeliveryType")) << game.Log();
            ASSERT_TRUE(game.AwaitLine("Ball 1 bowled")) << game.Log();
        } else {
            ASSERT_TRUE(game.Repeat(gesture, "Tapped " + gesture.button)) << gesture.button << "\n"
                                                                          << game.Log();
        }
    }
    EXPECT_TRUE(game.AwaitLine("Ball 1 played")) << game.Log();
    EXPECT_TRUE(game.IsRunning());
}

} // namespace
} // namespace dm::test
