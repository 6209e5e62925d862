#pragma once

namespace dm {

/// The game's two typefaces, which `Lettering` sets in.
enum class Typeface {
    Display, ///< Tall capitals for numbers, headings and buttons.
    Body,    ///< Sentences and lists.
};

} // namespace dm
