#pragma once

namespace dm {

/// How long bat and pads stay in a shot; longer once the ball has touched the bat.
inline constexpr double kShotSeconds = 0.7;
inline constexpr double kShotAfterContactSeconds = 1.2;

/// The shots of the player's batsman. Left and right name sides of the screen; RH and LH the batting hand.
enum class ShotStarter {
    StartUP,
    StartRHRight,
    StartRHLeft,
    StartRHFrontLeft,
    StartRHBackLeft,
    StartRHFrontRight,
    StartRHBackRight,
    StartRRSweep,
    StartRHBackRightRight,
    StartRHUpLeftLeft,
    StartRHUpRightRight,
    StartRHBackLeftLeft,
    StartBlock,
    StartRLeave,
    StartLUP,
    StartLHRight,
    StartLHLeft,
    StartLHFrontLeft,
    StartLHBackLeft,
    StartLHFrontRight,
    StartLHBackRight,
    StartLRSweep,
    StartLHBackLeftLeft,
    StartLHUpRightRight,
    StartLHUpLeftLeft,
    StartLHBackRightRight,
    StartLBlock,
    StartLLeave,
};

} // namespace dm
