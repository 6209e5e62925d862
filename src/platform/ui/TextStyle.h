#pragma once

#include "platform/render/Typeface.h"
#include "platform/scene/Color.h"
#include "platform/ui/Layout.h"

namespace dm::ui {

using Font = Typeface;

/// How a text is set. Lengths are units of layout, and shrink with the text.
struct TextStyle {
    Font font = Font::Display;
    float size = 48; ///< the largest; a text that does not fit its box is set smaller
    Color color = kWhite;
    Align align = Align::Middle;
    Align verticalAlign = Align::Middle;
    bool wraps = false; ///< breaks at spaces too, not only at line feeds
    bool italic = false;
    float outline = 0;
    float drop = 0; ///< how far a copy in the outline's colour shows below the letters
    Color outlineColor = kBlack;

    /// A copy with one field changed. It must stand before its users for clang to evaluate them.
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    constexpr TextStyle Sized(float units) const { return With(&TextStyle::size, units); }
    constexpr TextStyle Colored(Color ink) const { return With(&TextStyle::color, ink); }
    constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Start); }
    constexpr TextStyle Right() const { return With(&TextStyle::align, Align::End); }
    constexpr TextStyle AtTop() const { return With(&TextStyle::verticalAlign, Align::Start); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }

    bool operator==(const TextStyle&) const = default;
};

} // namespace dm::ui
