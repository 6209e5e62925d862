/*
 * Runs the bottles game on the shared swipe handling, with its own tuning and a fixed over plan.
 * There is no batsman to wait for, so `PrepareBall` goes straight to `SetLevel`, and the grade is
 * not passed on to anyone. Only the pace bowler's short areas differ from the layout that the base
 * class works out.
 */
#include "bowling/PlayerMiniGameBowling.h"

#include "bowler/OverPlan.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr SwipeTuning kBottlesTuning{
    .levels{{{{0, 0}, 0.5F, 0.2F},
             {{0.5F, 1}, 2, 1.1F},
             {{1, 1.5F}, 2.5F, 1.5F},
             {{1.5F, 2}, 3, 1.8F},
             {{2, 2.5F}, 3.7F, 2.1F},
             {{2.7F, 3.5F}, 4.5F, 2.7F}}},
    .kinds{{{12.4F, 45, 50, 50, {.verySlow = 25, .slow = 35, .quality{45}}},
            {10.4F, 42, 45, 45, {.verySlow = 25, .slow = 31, .quality{40}, .slowerBall{32, 36}}},
            {8.6F, 35, 37, 37, {.verySlow = 16, .slow = 20, .quality{26, 30}}},
            {8.6F, 35, 37, 37, {.verySlow = 16, .slow = 20, .quality{24, 28}}}}},
    .minBowlSpeed = 10,
    .readyDelay = 0.5F,
    .paceRadii{0.1F, 0.2F, 0.2F, 0.1F, 0.33F, 0.43F, 0.2F},
    .spinRadii{0.38F, 0.38F, 0.38F, 0.16F, 0.33F, 0.18F, 0.66F},
    .fullTossZ = -9.6F,
    .shortPaceBoost = 4,
    .shortSpinBoost = 2,
    .shortSpinBounce = 0.8F,
    .shortSpinIsBad = false,
};

constexpr int kBottlesBowler = 3;
/// A pace bowler's short areas lie deeper than in a match.
constexpr float kGoodShortZ = -1.73F;
constexpr float kOkShortZ = -1.8F;

} // namespace

PlayerMiniGameBowling::PlayerMiniGameBowling() : SwipeBowling(kBottlesTuning) {}

void PlayerMiniGameBowling::SartBowling() {
    // Nothing else is set for the innings: `teamLevel` stays 0, so swing and spin come from the
    // bowler's level alone, and `bouncerAmount` stays 0.9.
    playerBowlDifficulty = GameManager::Instance().bowlingDifficulty;
}

OverPlan PlayerMiniGameBowling::ChooseBowler() const {
    return {kBottlesBowler};
}

void PlayerMiniGameBowling::PrepareBall() {
    SwipeBowling::PrepareBall();
    SetLevel();
}

TargetAreas PlayerMiniGameBowling::AreasFor(float bend) const {
    TargetAreas areas = SwipeBowling::AreasFor(bend);
    if (!IsSpinner()) {
        // Only z is replaced; x and the radius keep the stance shift and widening already worked
        // in. The base class marks and grades with the areas returned here, so both follow the
        // change.
        areas.goodAreaShortRightA.centre.z = kGoodShortZ;
        areas.okAreaShort.centre.z = kOkShortZ;
    }
    return areas;
}

} // namespace dm
