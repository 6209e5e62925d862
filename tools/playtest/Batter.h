#pragma once

#include "playtest/Bot.h"

#include "platform/scene/Ref.h"

#include <vector>

namespace dm {
class Body;
class SceneObject;
class TouchInput;
} // namespace dm

namespace dm::playtest {

/// What the innings asks of the batsman.
enum class Intent { Score, HitBoundaries, Block };

/// Bats in the current scene, with a person's errors of timing, aim and judgement.
class Batter {
public:
    Batter(Bot& bot, Intent intent);

    /// Plays the ball that has just been released, and takes the runs that it seems to offer.
    void Face(const Ref<Body>& ball);
    /// Between deliveries: switches power on when the meter is high enough.
    void ConsiderPower();

private:
    struct Ability;

    const Ability& Skills() const;
    /// Ticks until the ball is that many seconds from the point of contact; false if it has gone.
    bool WatchUntil(const Ref<Body>& ball, float secondsBefore);
    void Strike(const Ref<Body>& ball);
    void Block(const Ref<Body>& ball);
    float ChooseAngle(float ballX);
    float GapAt(float angle) const;

    void RunWhileSafe();
    float SecondsUntilReturn(const Body& ball) const;

    Bot& bot;
    Intent intent;
    Ref<TouchInput> input;
    std::vector<Ref<SceneObject>> fielders;
};

} // namespace dm::playtest
