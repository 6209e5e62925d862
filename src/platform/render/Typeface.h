#pragma once

namespace dm {

enum class Typeface {
    Display, ///< Tall capitals for numbers, headings and buttons.
    Body,    ///< Sentences and lists.
};

} // namespace dm
