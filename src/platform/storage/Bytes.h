#pragma once

#include <cstdint>
#include <vector>

namespace dm {

using Bytes = std::vector<std::uint8_t>;

} // namespace dm
