#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace dm {

/// Writes a line to the diagnostic log.
void Log(std::string_view line);

template <class First, class... Rest>
void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Log(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

} // namespace dm
