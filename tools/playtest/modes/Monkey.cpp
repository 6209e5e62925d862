/*
 * Drives the game with random input for ten minutes of played time, and throws a Failure when
 * nothing has moved on for too long. Play loops over one random act, one progress check and a
 * random wait, while a watcher hung on the bot follows the running match. The watcher and the
 * check share lastProgress, and either may push it forward. Balls gather in one innings report,
 * which joins the total when the match is gone or the run ends.
 */
#include "playtest/Modes.h"

#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "platform/ui/Inspect.h"

#include <chrono>

namespace dm::playtest {
namespace {

using Kind = TouchEvent::Kind;

// Compared with bot.SecondsPlayed(), so it counts the game's time; the wall clock is only
// reported.
constexpr double kRunSeconds = 600;
constexpr glm::ivec2 kWindows[] = {{720, 1280}, {540, 1260}, {900, 1200},
                                   {1280, 720}, {1260, 540}, {700, 700}};

/// Does what no sensible player would, and fails if the game throws or stops answering.
class Monkey {
public:
    explicit Monkey(Run& run) : phone(run.phone), bot(run.bot) {}

    Report Play() {
        const auto wallStart = std::chrono::steady_clock::now();
        phone.Launch();
        bot.watcher = [this] { FollowInnings(); };
        while (bot.SecondsPlayed() < kRunSeconds) {
            Act();
            CheckProgress();
            // Mostly in bursts, which find the races, with lulls in which matches get on.
            bot.Wait(bot.random.Chance(0.5F) ? bot.random.Float(0, 0.1F) : bot.random.Float(0, 1.2F));
        }
        // The watcher captures this, and the Monkey is a temporary while the bot belongs to the
        // run, so it comes off before Play returns.
        bot.watcher = nullptr;
        // A match still running here has not been added by FollowInnings, which does that only
        // once the referee is gone.
        total.Add(innings);
        total.gameSeconds = bot.SecondsPlayed();
        total.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        return total;
    }

private:
    struct Habit {
        void (Monkey::*act)();
        int inMenus; ///< weights
        int inPlay;
    };

    void Act() {
        static constexpr Habit kHabits[] = {
            {&Monkey::TapAControl, 700, 60},   {&Monkey::TapAnywhere, 130, 180},
            {&Monkey::SwipeAnywhere, 90, 320}, {&Monkey::SwipeUp, 20, 380},
            {&Monkey::TapTwoControls, 45, 25}, {&Monkey::LoseATouch, 5, 20},
            {&Monkey::Resize, 8, 14},          {&Monkey::Restart, 2, 1},
        };
        const auto weight = [inPlay = IsInPlay()](const Habit& habit) {
            return inPlay ? habit.inPlay : habit.inMenus;
        };
        // Each column of weights sums to 1000, and Int leaves out its upper bound, so some habit
        // is always chosen. In play a roll of 250 passes TapAControl (190 left) and TapAnywhere
        // (10 left) and lands on SwipeAnywhere.
        int roll = bot.random.Int(0, 1000);
        for (const Habit& habit : kHabits)
            if ((roll -= weight(habit)) < 0) return (this->*habit.act)();
    }

    Vec2 Anywhere() { return ScreenSize() * Vec2{bot.random.Unit(), bot.random.Unit()}; }

    // With no control on show it falls back to any point, as there would be nothing to index.
    Vec2 AnyControl() {
        const std::vector<ui::Sighting> controls = ui::TappableControls();
        return controls.empty() ? Anywhere()
                                : controls[std::size_t(bot.random.Int(0, int(controls.size())))].centre;
    }

    void TapAControl() { bot.TapAt(AnyControl()); }
    void TapAnywhere() { bot.TapAt(Anywhere()); }

    void SwipeAnywhere() {
        const Vec2 from = Anywhere();
        Swipe(from, Anywhere());
    }

    /// Roughly as one bowls, or no bowling innings would get anywhere.
    void SwipeUp() {
        // The end lies at 0.35 to 0.7 of the height and the start a quarter lower, at 0.1 to 0.45,
        // so both stay on the screen.
        const Vec2 to = ScreenSize() * Vec2{bot.random.Float(0.35F, 0.65F), bot.random.Float(0.35F, 0.7F)};
        Swipe(to - Vec2{0, ScreenSize().y * 0.25F}, to);
    }

    void Swipe(Vec2 from, Vec2 to) {
        // The factor 4 * along * (1 - along) is 0 at both ends and 1 halfway, so the path bows
        // sideways yet still ends at its target. A bend of 80 shifts it by 60 at a quarter of the
        // way.
        const float bend = bot.random.Normal(80);
        const auto path = [=](float along) {
            return Lerp(from, to, along) + Vec2{4 * along * (1 - along) * bend, 0};
        };
        bot.Swipe(path, bot.random.Int(1, 25));
    }

    void TapTwoControls() {
        const Vec2 second = AnyControl();
        bot.Finger(Kind::Down, second, 1);
        bot.Tick();
        // No tick follows this lift, so it can reach the game in the same frame as the start of
        // the next tap.
        bot.Finger(Kind::Up, second, 1);
        TapAControl();
    }

    void LoseATouch() {
        bot.Finger(Kind::Down, AnyControl());
        bot.Tick();
        bot.Finger(Kind::Move, Anywhere());
        bot.Tick();
        // The finger went down and moved but is never lifted; the touch ends by being cancelled
        // instead.
        Engine::Current().input.CancelAll();
    }

    void Resize() {
        Engine::Current().device.windowSize = kWindows[bot.random.Int(0, int(std::size(kWindows)))];
    }

    void Restart() {
        phone.Launch();
        // A new launch gets the full patience again, whatever time had already run up.
        lastProgress = bot.SecondsPlayed();
    }

    /// A match is running, unpaused and with no card or panel in front of it.
    bool IsInPlay() const {
        // Until FollowInnings has recorded a first ball, a match counts as menus, both for the
        // weights and for the progress check.
        return referee && !referee->resultChecked && TimeScale() > 0 && !innings.deliveries.empty();
    }

    void FollowInnings() {
        if (!referee) {
            // The referee is never cleared by hand: this relies on the Ref testing false once its
            // EventManager is gone. The exchange leaves innings empty, so the same balls are not
            // added twice.
            total.Add(std::exchange(innings, {}));
            referee = soleInstance<EventManager>;
        }
        // An unchanged list of balls leaves lastProgress alone, so a match that merely exists does
        // not count as getting on.
        if (!referee || referee->BallByBall() == innings.deliveries) return;
        innings.deliveries = referee->BallByBall();
        innings.rescues = referee->rescues;
        lastProgress = bot.SecondsPlayed();
    }

    /// In play a ball must keep coming, or be waiting for a swipe; anywhere else there must be a way on.
    void CheckProgress() {
        const Ref<TouchBowlingScript> bowling = FindByTag<TouchBowlingScript>("MainCamera");
        const bool awaitsPlayer = IsInPlay() ? bowling && bowling->proceed && !bowling->ballBowled
                                             : !ui::TappableControls().empty();
        // While the bot bats in play nothing is credited here, and only a new ball seen by
        // FollowInnings renews the time. The renewal comes before the test, so a way on that has
        // just appeared saves the run.
        if (awaitsPlayer) lastProgress = bot.SecondsPlayed();
        if (bot.SecondsPlayed() - lastProgress > Bot::kPatience) throw Failure("play stands still");
    }

    Phone& phone;
    Bot& bot;
    Ref<EventManager> referee;
    Report innings;
    Report total;
    double lastProgress = 0;
};

} // namespace

void PlayMonkey(Run& run) {
    run.report(Monkey(run).Play());
}

} // namespace dm::playtest
