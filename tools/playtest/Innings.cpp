/*
 * Plays one innings of the loaded match scene through the bot and makes a Report of it.
 * PlayInnings leaves the card, has an Innings object steer a batter or a bowler from one release
 * to the next, and then waits for the result or the break. Progress is read from the shared
 * EventManager, where a longer ball-by-ball list means that a ball has been released. The closing
 * panel is left on the screen, so the caller has to leave it before anything else can be played.
 */
#include "playtest/Innings.h"

#include "playtest/Bowler.h"
#include "playtest/Controls.h"
#include "playtest/Photographer.h"

#include "match/EventManager.h"
#include "platform/Engine.h"
#include "platform/physics/Body.h"
#include "platform/ui/Inspect.h"
#include "state/GameManager.h"

#include <fmt/core.h>

#include <chrono>

namespace dm::playtest {
namespace {

/// Seconds that a person takes to act on what he sees.
constexpr double kReaction = 0.4;
/// Seconds that a panel is given to settle before its picture is taken.
constexpr double kSettling = 1.5;

// Drops leading spaces only. If there is nothing but spaces, find_first_not_of gives npos, which
// min cuts down to the size, so substr returns an empty text instead of throwing.
std::string Trimmed(const std::string& text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Holds either a batter or a bowler, chosen from GameManager when it is built. The choice is not
// made again, so each innings needs an object of its own.
class Innings {
public:
    Innings(Bot& bot, Intent intent) : bot(bot), referee(EventManager::Instance()) {
        if (GameManager::Instance().playerIsBowling)
            bowler.emplace(bot);
        else
            batter.emplace(bot, intent);
    }

    void Play() {
        const Photographer photographer(bot);
        // Each round starts with a ball just released, acts on it, and then waits for the next
        // one. The ball is looked up afresh every time, and an innings that ends before any
        // release skips the loop.
        for (bool released = AwaitRelease(); released;) {
            const double began = bot.SecondsPlayed();
            const Ref<Body> ball = FindByTag<Body>("BallTag");
            if (bowler) bowler->Watch(ball);
            if (batter) batter->Face(ball);
            released = AwaitRelease();
            // Measured from one release to the next or to the end of the innings, so the wait
            // before the first ball does not count.
            longestDelivery = std::max(longestDelivery, bot.SecondsPlayed() - began);
        }
    }

    double longestDelivery = 0;

private:
    /// Plays on until the next ball is in the air, swiping for it if he bowls; false if the innings ends
    /// first.
    bool AwaitRelease() {
        // Compared with the size at the time of the call: with 7 balls on record, the wait is for
        // the eighth.
        const std::size_t bowled = referee.BallByBall().size();
        const auto isReleased = [&] { return referee.BallByBall().size() > bowled; };
        // Set anew for each ball, so it limits a single delivery and not the whole innings.
        const double deadline = bot.SecondsPlayed() + Bot::kPatience;
        for (double nextLook = 0; !isReleased() && !referee.resultChecked; bot.Tick()) {
            if (bot.SecondsPlayed() > deadline) throw Failure("play stands still: " + Flags());
            // The loop checks for a release at every tick but acts only once per reaction time.
            // The continue still runs the Tick in the loop's header, without which time would
            // stand still.
            if (bot.SecondsPlayed() < nextLook) continue;
            if (batter && !referee.ballInPlay) batter->ConsiderPower();
            if (bowler && bowler->IsHisTurn()) bowler->Bowl();
            nextLook = bot.SecondsPlayed() + kReaction;
        }
        // Asked again because the loop also stops on resultChecked. A ball released by then still
        // counts as one to play.
        return isReleased();
    }

    std::string Flags() const {
        const std::pair<const char*, bool> flags[] = {
            {"ballInPlay", referee.ballInPlay},   {"playComplete", referee.playComplete},
            {"shotMade", referee.shotMade},       {"batHit", referee.batHit},
            {"padsHit", referee.padsHit},         {"chacing", referee.chacing},
            {"keepBall", referee.keepBall},       {"ballCollected", referee.ballCollected},
            {"throwReturn", referee.throwReturn}, {"running", referee.running},
            {"runDecided", referee.runDecided},   {"wicketDown", referee.wicketDown},
            {"caught", referee.caught},           {"checkingLBW", referee.checkingLBW},
            {"camRotDone", referee.camRotDone},   {"scoring", referee.perDeliveryChecks > 0},
        };
        // Gives a text such as "delivery 7, ballInPlay running", naming only the flags that are
        // set.
        std::string text = fmt::format("delivery {},", referee.BallByBall().size());
        for (const auto& [name, isSet] : flags)
            if (isSet) text += fmt::format(" {}", name);
        return text;
    }

    Bot& bot;
    const EventManager& referee;
    std::optional<Batter> batter;
    std::optional<Bowler> bowler;
};

void LeaveCard(Bot& bot, const std::string& name) {
    // The wait comes before the check, so that a card still on its way is not missed. If Play is
    // not showing by then, there is neither a picture nor a tap.
    bot.Wait(kSettling);
    if (!ui::IsShowing(controls::kPlay)) return;
    bot.Shoot(name);
    bot.Tap(controls::kPlay);
}

} // namespace

Report PlayInnings(Bot& bot, Intent intent) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double gameStart = bot.SecondsPlayed();
    const GameManager& game = GameManager::Instance();
    const EventManager& referee = EventManager::Instance();
    const std::string kind = game.miniGame ? "challenge" : (game.playerIsBowling ? "bowl" : "bat");
    // An innings may be taken up part-way, with balls and rescues already on record. Both are
    // counted from here: with 12 balls before and 30 at the end, the report holds the last 18.
    const auto earlierBalls = std::ptrdiff_t(referee.BallByBall().size());
    const int earlierRescues = referee.rescues;

    if (earlierBalls == 0) LeaveCard(bot, kind + "-card");
    Innings innings(bot, intent);
    innings.Play();
    bot.Await([] { return IsInningsBreak() || ui::TapPoint(controls::kContinue); }, "the result");
    bot.Wait(kSettling);
    bot.Shoot(kind + (IsInningsBreak() ? "-innings-break" : "-result"));

    return {
        .runs = IsInningsBreak() ? game.targetTotal : game.currentTotal,
        .deliveries = {referee.BallByBall().begin() + earlierBalls, referee.BallByBall().end()},
        .result = IsInningsBreak() ? "BREAK" : Trimmed(game.winLose),
        .longestDelivery = innings.longestDelivery,
        .rescues = referee.rescues - earlierRescues,
        .gameSeconds = bot.SecondsPlayed() - gameStart,
        .wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
    };
}

bool IsInningsBreak() {
    return ui::IsShowing(controls::kNextInnings);
}

void StartSecondInnings(Bot& bot) {
    // Counted before the tap, so that a load which follows at once is still noticed.
    const int loads = Engine::Current().SceneLoads();
    bot.Tap(controls::kNextInnings);
    bot.Await([loads] { return Engine::Current().SceneLoads() > loads; }, "the second innings");
}

} // namespace dm::playtest
