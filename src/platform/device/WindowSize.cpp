/*
 * Parses a window size from the command line, rejecting whatever is not two numbers in range
 * joined by an x.
 */
#include "platform/device/WindowSize.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace dm {

glm::ivec2 ParseWindowSize(const std::string& text) {
    constexpr int kSmallest = 120;
    constexpr int kLargest = 8192;

    glm::ivec2 size{0};
    char cross = 0;
    std::istringstream words(text);
    words >> size.x >> cross >> size.y;
    // The text must be used up: "720x1280px" stops at the p, short of the end, and is refused.
    if (!words || !words.eof() || cross != 'x' || std::min(size.x, size.y) < kSmallest ||
        std::max(size.x, size.y) > kLargest)
        throw std::invalid_argument(
            fmt::format("--window takes WxH, each from {} to {}, not \"{}\"", kSmallest, kLargest, text));
    return size;
}

} // namespace dm
