#pragma once

#include "playtest/Bot.h"

#include "platform/scene/Ref.h"

namespace dm {
class Body;
class SwipeBowling;
class TouchBowlingScript;
} // namespace dm

namespace dm::playtest {

/// Bowls in the current scene, at a batsman or at the bottles, with a person's errors of aim and pace.
class Bowler {
public:
    explicit Bowler(Bot& bot);

    /// Whether the game is waiting for a swipe.
    bool IsHisTurn() const;
    void Bowl();
    /// Sees where the ball that he has just bowled came from, to aim the next.
    void Watch(const Ref<Body>& ball);

private:
    struct Ability;

    const Ability& Skills() const;
    Vec3 AimAtBatsman(float bend);
    Vec3 AimAtBottles();
    float QualityPace() const;

    Bot& bot;
    Ref<TouchBowlingScript> input;
    Ref<SwipeBowling> controller;
    Vec3 release{0.5F, 2.3F, 9.65F};
};

} // namespace dm::playtest
