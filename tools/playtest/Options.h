#pragma once

#include "platform/scene/Math.h"

#include <cstdint>
#include <string>

namespace dm::playtest {

enum class Skill { Good, Average, Idle };

/// The command line of one run.
struct Options {
    std::string mode;
    std::uint64_t seed = 1;
    int overs = 5;
    Skill skill = Skill::Good;
    int cup = 0;
    std::string dataFolder;  ///< a temporary one when empty
    std::string shotsFolder; ///< no pictures when empty
    bool show = false;
    glm::ivec2 windowSize{720, 1280};
};

} // namespace dm::playtest
