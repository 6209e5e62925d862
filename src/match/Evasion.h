#pragma once

namespace dm {

/// Someone in the way of a ball at this height or above ducks under it; a lower one he jumps over.
constexpr float kDuckHeight = 1.1F;

} // namespace dm
