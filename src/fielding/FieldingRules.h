#pragma once

#include "platform/scene/Math.h"

// The arithmetic that outfielders, keeper and bowler share, free of any scene.
namespace dm {

/// The ball as a fielder sees it in one frame.
struct BallSighting {
    Vec3 ballPos{0}; ///< on the ground under the ball
    float height = 0;
    float ballDist = 0;     ///< from the fielder, along the ground
    Vec3 velocity{0};       ///< along the ground
    float ballVelocity = 0; ///< its whole speed, rise or fall included

    static BallSighting From(Vec3 fielder, Vec3 ballPosition, Vec3 ballMotion);

    /// The measure of closeness that steers a chase: the squared distance over 10.
    float RotateDist() const { return ballDist * ballDist / 10; }
    /// Within about 0.71 m: the fielder stops running and waits for it.
    bool IsAtFeet() const { return RotateDist() < 0.05F; }
    bool IsLow() const { return height < 0.6F; }
    /// Where over the ground it will be in so many seconds.
    Vec3 After(float seconds) const { return ballPos + velocity * seconds; }
};

/// The strip on either side of a standing fielder in which a passing ball is worth a dive.
struct DiveWindow {
    float minDiveDis = 0; ///< metres to either side
    float maxDiveDis = 0;
    float minBallSpeed = 0;
    float reach = 0; ///< he commits at this distance, and earlier for a faster ball

    /// `sideways` is where the ball will pass, in metres to his right.
    bool Holds(float sideways, float ballSpeed, float ballDistance) const;
};

/// How a ball is taken.
enum class Take {
    CollectedBall,         ///< stooping
    CollectedHighBall,     ///< at the waist, or dropping from above
    CollectedChestBall,    ///< at chest or head
    CollectedJumpHighBall, ///< in a leap
};

/// The heights, in metres, at which one way of taking the ball gives way to the next.
struct TakeBands {
    float knee = 0;
    float chest = 0;
    float overhead = 0;
    bool jumps = false; ///< leaps for a ball that is rising or passing overhead

    Take For(float height, float ballCatchSpeedY) const;
};

/// What a ball has touched on its way to a fielder. A `Dead` one was never hit, or the batsman is out
/// already.
enum class BallHistory { Grounded, Catchable, OffThePads, Dead };

/// How hard and how truly one kind of fielder throws.
struct ThrowingArm {
    float minSpeed = 0; ///< along the ground
    float maxSpeed = 0;
    float speedPerLevel = 0; ///< added for each point of the side's fielding level
    float shortfall = 0;     ///< metres by which a throw may pitch short
    float overshoot = 0;
    float maxRise = 0; ///< a throw that needs to leave faster upward than this falls short
};

/// The launch velocity that carries a ball along `toTarget` at `speed`, coming down to the target's height
/// after `distance` metres.
Vec3 ThrowVelocity(Vec3 toTarget, float distance, float speed, float gravity, float maxRise);

/// A box of points that a throw is aimed at, drawn evenly.
struct AimBox {
    Vec3 low{0};
    Vec3 high{0};

    Vec3 Draw() const;
};

/// The seconds between meeting a ball and holding it: the time that it takes to fly a metre, within limits.
struct GatherTime {
    float shortest = 0;
    float longest = 0;

    float For(float ballSpeed) const;
};

} // namespace dm
