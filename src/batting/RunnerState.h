#pragma once

namespace dm {

/// What a batsman who is not playing a stroke is doing. The reactions and the calls are the non-striker's,
/// the milestone the striker's.
enum class RunnerState {
    STAND,
    RUN,
    REACH,
    BATDOWNRUN,
    DUCK,
    DODGE,
    HEADDROP,
    FACEPALM,
    WTF,
    NORUN,
    YESRUN,
    MILESTONE
};

} // namespace dm
