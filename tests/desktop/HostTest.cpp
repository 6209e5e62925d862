#include "platform/device/Host.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <csignal>
#include <cstdlib>
#include <future>

namespace dm::test {
namespace {

/// Plays in a real window, 960 by 640, which shows the upright screen 360 wide between bars.
class HostTest : public EngineTest {
protected:
    HostTest() {
        Build([this] { CreateObject("Watcher").Add<Probe>(journal).on["frame"] = [this] { Watch(); }; });
    }
    /// The probe notes its own end in the journal, so the engine must go before the journal does.
    ~HostTest() override { engine.reset(); }

    /// Works the window with these xdotool commands, and plays on until they have ended with a touch.
    void Play(const std::string& commands) {
        Host host(*engine, {.title = "HostTest", .size = {960, 640}});
        const std::string line = "xdotool search --sync --onlyvisible --name HostTest " + commands;
        std::future<int> hand = std::async(std::launch::async, std::system, line.c_str());
        host.Run();
        ASSERT_EQ(hand.get(), 0);
        ASSERT_FALSE(touches.empty());
    }

    std::vector<Touch> touches; ///< of every tick

private:
    void Watch() {
        constexpr double kPatienceSeconds = 30;
        touches.insert(touches.end(), Touches().begin(), Touches().end());
        const bool done = !touches.empty() && touches.back().IsOver();
        if (!done && UnscaledTime() < kPatienceSeconds) return;
        if (!std::exchange(closing, true)) std::raise(SIGTERM); // as good as closing the window
    }

    Journal journal;
    bool closing = false;
};

TEST_F(HostTest, AMouseDragIsASwipeOnTheVirtualScreen) {
    ASSERT_NO_FATAL_FAILURE(
        Play("mousemove --window %1 400 600 mousedown 1 sleep 0.1 "
             "mousemove_relative 20 -100 sleep 0.1 mousemove_relative 20 -100 mouseup 1"));
    EXPECT_EQ(touches.front().phase, TouchPhase::Began);
    EXPECT_LT(Length(touches.front().position - Vec2{300, 120}), 1);
    EXPECT_EQ(touches.back().phase, TouchPhase::Ended);
    EXPECT_LT(Length(touches.back().position - Vec2{420, 720}), 1);
}

TEST_F(HostTest, AResizedWindowTurnsTheScreenAndTouchesFollow) {
    SetOrientation(Orientation::Free);
    ASSERT_NO_FATAL_FAILURE(
        Play("windowsize --sync %1 360 720 sleep 0.5 mousemove --window %1 180 180 click 1"));
    EXPECT_EQ(ScreenSize(), (Vec2{1080, 2160}));
    EXPECT_LT(Length(touches.back().position - Vec2{540, 1620}), 1);
}

TEST_F(HostTest, AHiddenWindowStopsTheClockAndPlaysOnWhenShown) {
    ASSERT_NO_FATAL_FAILURE(Play("sleep 0.3 windowunmap --sync %1 sleep 1 windowmap --sync %1 "
                                 "mousemove --window %1 480 320 click 1"));
    const auto timeOf = [this](std::string_view words) {
        for (const std::string& line : engine->log.RecentLines())
            if (line.ends_with(words)) return std::stod(line);
        return -1.0;
    };
    ASSERT_GE(timeOf("In the background"), 0);
    EXPECT_NEAR(timeOf("In the foreground"), timeOf("In the background"), FramePacer::kMaxCatchUp);
}

} // namespace
} // namespace dm::test
