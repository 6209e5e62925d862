#pragma once

#include "state/TeamNumbers.h"

#include <string_view>

namespace dm {

/// A side's three skill numbers before any level-up.
struct SkillBases {
    int bowling;
    int fielding;
    int batting;
};

/// What is fixed about a team.
struct TeamInfo {
    std::string_view name;
    std::string_view kit; ///< The resource path of its kit texture.
    SkillBases bases;
};

/// Runs from `min` up to but not including `max`.
struct RunRange {
    int min;
    int max;
};

/// The totals that a team sets when its own innings is not played.
struct TeamTargets {
    struct ByDifficulty {
        RunRange normal;
        RunRange hard;
    };

    RunRange superOver;
    ByDifficulty fiveOvers;
    ByDifficulty tenOvers;
    ByDifficulty twentyOvers;
};

// Both take a team number, 1 to 23.
const TeamInfo& TeamByNumber(int number);
const TeamTargets& TargetsOfTeam(int number);

} // namespace dm
