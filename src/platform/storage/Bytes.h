#pragma once

#include <cstdint>
#include <vector>

namespace dm {

/// The contents of a file, or of a stream that is saved.
using Bytes = std::vector<std::uint8_t>;

} // namespace dm
