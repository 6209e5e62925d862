/*
 * Takes pictures of a match by checking the game's state whenever the bot calls its watcher. Watch
 * goes through a table of moments, each with a condition and a delay, and keeps in a map when each
 * one began. A picture is due once its condition has held for the delay, and its name joins the
 * side being played, the bowler's handedness and the moment.
 */
#include "playtest/Photographer.h"

#include "bowler/BowlingController.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/scene/Camera.h"
#include "state/GameManager.h"

namespace dm::playtest {
namespace {

using Referee = const EventManager&;

/// A kind of moment, and how many seconds into it the picture is taken.
struct Moment {
    const char* name;
    // In game time, during which the condition must hold at every look; a moment that ends sooner
    // gets no picture.
    double delay;
    bool (*holds)(Referee);
};

// The list is checked for being empty first, since back() on an empty vector is undefined.
bool IsScored(Referee referee, Dismissal dismissal) {
    return referee.perDeliveryChecks > 0 && !referee.BallByBall().empty() &&
           referee.BallByBall().back().dismissal == dismissal;
}

bool IsDrawnBy(const char* camera) {
    return Camera::Drawn() && Camera::Drawn()->Object().Name() == camera;
}

constexpr Moment kMoments[] = {
    {"ready", 1.5, [](Referee) { return FindByTag<BowlingController>("BowlerTag")->isBowling; }},
    {"release", 0.03, [](Referee r) { return r.ballInPlay; }},
    {"flight", 0.3, [](Referee r) { return r.ballInPlay && !r.shotMade; }},
    {"stroke", 0.05, [](Referee r) { return r.shotMade; }},
    {"follow", 1.2, [](Referee r) { return r.shotMade && r.ballInPlay; }},
    {"block", 0.05, [](Referee r) { return r.blocked; }},
    {"edge", 0.1, [](Referee r) { return r.batHit && !r.blocked; }},
    {"body-hit", 0.6, [](Referee r) { return r.isBBW; }},
    {"running", 1.5, [](Referee r) { return r.running; }},
    {"throw", 0.4, [](Referee r) { return r.throwReturn; }},
    {"four", 0.7, [](Referee r) { return r.boundaryReached && r.four; }},
    {"six", 0.7, [](Referee r) { return r.boundaryReached && r.six; }},
    {"wide", 1.2, [](Referee r) { return r.ballInPlay && r.BallByBall().back().wide; }},
    {"stumps-broken", 0.25, [](Referee r) { return r.wicketDown; }},
    {"catch", 0.3, [](Referee r) { return r.caught; }},
    {"appeal", 0.8, [](Referee r) { return r.checkingLBW; }},
    {"bowled", 0.8, [](Referee r) { return IsScored(r, Dismissal::Bowled); }},
    {"caught", 0.8, [](Referee r) { return IsScored(r, Dismissal::Caught); }},
    {"caught-behind", 0.8, [](Referee r) { return IsScored(r, Dismissal::CaughtBehind); }},
    {"lbw", 0.3, [](Referee r) { return IsScored(r, Dismissal::Lbw); }},
    {"run-out-strikers-end", 0.5, [](Referee r) { return IsScored(r, Dismissal::RunOutStrikersEnd); }},
    {"run-out-bowlers-end", 0.5, [](Referee r) { return IsScored(r, Dismissal::RunOutBowlersEnd); }},
    {"close-up", 1.5, [](Referee) { return IsDrawnBy("CamTwo"); }},
    {"walk-in", 1.8, [](Referee) { return IsDrawnBy("CamThree"); }},
};

} // namespace

Photographer::Photographer(Bot& bot) : bot(bot) {
    // The watcher holds a pointer to this object, which is why the class cannot be copied.
    if (bot.TakesShots()) bot.watcher = [this] { Watch(); };
}

Photographer::~Photographer() {
    // Without this the bot would go on calling an object that no longer exists.
    if (bot.TakesShots()) bot.watcher = nullptr;
}

void Photographer::Watch() {
    for (const Moment& moment : kMoments) {
        if (!moment.holds(EventManager::Instance())) {
            // Forgetting the start lets the same moment be timed afresh when it next comes, such
            // as at a later ball.
            since.erase(moment.name);
            continue;
        }
        // try_emplace leaves an existing entry alone, so the time stays that of the first look at
        // which the moment held.
        const double began = since.try_emplace(moment.name, GameTime()).first->second;
        // The window is one frame wide, so a moment that goes on gives one picture and not one per
        // frame. With a delay of 0.3 and frames of 0.02 seconds, 0.31 is inside and 0.33 is too
        // late.
        if (GameTime() - began >= moment.delay && GameTime() - began < moment.delay + FrameTime())
            bot.Shoot(Prefix() + moment.name);
    }
}

std::string Photographer::Prefix() const {
    const GameManager& game = GameManager::Instance();
    // Returns before the bowler is looked up, so this kind of match does not depend on finding
    // one.
    if (game.miniBowl) return "bottles-";
    const bool leftHanded = FindByTag<BowlingController>("BowlerTag")->isLeftHanded;
    return fmt::format("{}-{}-", game.playerIsBowling ? "bowl" : "bat", leftHanded ? "left" : "right");
}

} // namespace dm::playtest
