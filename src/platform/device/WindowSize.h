#pragma once

#include "platform/scene/Math.h"

#include <string>

namespace dm {

/// Reads a size such as "720x1280" from a command line. Throws `std::invalid_argument` for anything else.
glm::ivec2 ParseWindowSize(const std::string& text);

} // namespace dm
