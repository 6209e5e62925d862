/*
 * Reacts when something enters the zone of the striker's stumps. The flags of EventManager pick
 * one of two paths: a returned throw breaks the wicket and tests for a run-out, while a ball not
 * yet thrown can bowl the striker. The bowled path records the wicket, plays the reactions and,
 * after the celebration, closes the ball.
 */
#include "match/WicketsScript.h"

#include "batting/NonStrikeAnimScript.h"
#include "bowler/BowlerAnim.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "match/BackyardRules.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "state/GameManager.h"

namespace dm {

namespace {

constexpr float kBreakVolume = 0.65F;
constexpr float kSecondsToReact = 0.8F;
constexpr float kSecondsOfCelebration = 3.5F;

/// How the bowler and the non-striker take it, from the lowest roll of 0 to 99 that gives it.
struct Reaction {
    int lowestRoll;
    void (BowlerAnim::*bowler)();
    RunnerState nonStriker;
};

// Celebrate takes the first row whose lowest roll is not above its own, so the rows must descend
// and the last must be 0 to end the search. A roll of 45 passes over 61 and stops at 21.
constexpr Reaction kReactions[] = {
    {61, &BowlerAnim::StartCeleb, RunnerState::HEADDROP},
    {21, &BowlerAnim::StartFistCeleb, RunnerState::FACEPALM},
    {0, &BowlerAnim::StartThrustCeleb, RunnerState::WTF},
};

} // namespace

void WicketsScript::Start() {
    Stumps::Start();
    bowlerAnim = FindByTag<BowlerAnim>("BowlerAnimTag");
}

void WicketsScript::ZoneEnter(Collider& /*other*/) {
    const EventManager& referee = EventManager::Instance();
    if (referee.throwReturn) {
        StartRoutine(ThrowHit());
    } else if (!referee.thrownBall) {
        StartRoutine(Wickethit());
    }
}

Routine WicketsScript::ThrowHit() {
    Break(spinWicketClip, kBreakVolume);
    if (!checkRunOut(End::Strikers)) {
        while (!EventManager::Instance().camRotDone) co_await NextFrame{};
    }
    co_await WicketReset();
}

Routine WicketsScript::Wickethit() {
    // A shot that was made in this very step still saves him.
    co_await NextPhysicsStep{};
    EventManager& referee = EventManager::Instance();
    if (referee.shotMade || !referee.CanTakeWicket()) co_return;

    GameManager& game = GameManager::Instance();
    Break(spinWicketClip, kBreakVolume);
    // The penalty cannot take the total below 0.
    if (game.gardenRules) game.currentTotal = std::max(game.currentTotal - backyard::kBowledPenalty, 0);
    // From here on UmpireScript::LBW leaves a pending appeal undecided, and WideScript::CallWide
    // refuses a wide.
    referee.wicketDown = true;
    referee.GotWicket();
    referee.runDecided = true;
    Celebrate();

    co_await Seconds{kSecondsToReact};
    if (game.playerIsBowling) FindByTag<AiBatsminAnimationScript>("StrikeAniTag")->StartBumbed();
    co_await Bowled();
}

void WicketsScript::Celebrate() {
    const int randCeleb = CosmeticInt(0, 100);
    const auto* reaction = std::begin(kReactions);
    while (randCeleb < reaction->lowestRoll) ++reaction;
    (*bowlerAnim.*reaction->bowler)();
    FindByTag<NonStrikeAnimScript>("NonStrikeBatTag")->SetNonStrikeState(reaction->nonStriker);
}

// Starts 0.8 seconds after the stumps break, so the ball is closed 4.3 seconds after that break.
Routine WicketsScript::Bowled() {
    co_await Seconds{kSecondsOfCelebration};
    SetWicketState(WICKETSTATE::NORMAL);
    bowlerAnim->StartStand();
    EventManager& referee = EventManager::Instance();
    referee.ballCollected = true;
    referee.playComplete = true;
    referee.ballInPlay = false;
    referee.StopRunOption();
}

} // namespace dm
