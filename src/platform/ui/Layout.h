#pragma once

#include "platform/scene/Math.h"

#include <span>
#include <vector>

// Layout is in units of the virtual screen, from the top left with y down.
namespace dm::ui {

struct Box {
    Vec2 corner{0}; ///< top left
    Vec2 size{0};

    Vec2 Middle() const { return corner + size / 2.0F; }
    bool Contains(Vec2 point) const;
    Box Inset(Vec2 margin) const;
    /// Grown or shrunk about its middle.
    Box Zoomed(float factor) const;
};

/// Where a box lies along one axis of its parent: each edge is a fraction of the parent plus an offset.
/// Along a row or column only the length counts: a fixed one is kept, and stretched ones share what is left.
struct Span {
    float startAnchor = 0;
    float endAnchor = 1;
    float startOffset = 0;
    float endOffset = 0;
    float limit = 0; ///< when above 0, a longer span shrinks to this about its middle

    constexpr Span UpTo(float length) const {
        return {startAnchor, endAnchor, startOffset, endOffset, length};
    }
    constexpr bool IsFixed() const { return startAnchor == endAnchor; }
};

constexpr Span Left(float margin, float width) {
    return {0, 0, margin, margin + width};
}
constexpr Span Right(float margin, float width) {
    return {1, 1, -margin - width, -margin};
}
constexpr Span Top(float margin, float height) {
    return Left(margin, height);
}
constexpr Span Bottom(float margin, float height) {
    return Right(margin, height);
}
/// Centred on a fraction of the parent.
constexpr Span At(float fraction, float length, float offset = 0) {
    return {fraction, fraction, offset - length / 2, offset + length / 2};
}
/// A fixed length in the middle, or in a row or column wherever its turn comes.
constexpr Span Fixed(float length, float offset = 0) {
    return At(0.5F, length, offset);
}
constexpr Span Stretch(float before, float after) {
    return {0, 1, before, -after};
}
constexpr Span Stretch(float margin = 0) {
    return Stretch(margin, margin);
}
/// From one fraction of the parent to another.
constexpr Span Between(float start, float end) {
    return {start, end};
}
/// In a row or column: this many shares of the free length.
constexpr Span Share(float shares) {
    return {0, shares};
}

/// A box within its parent's. The default fills it.
struct Place {
    Span x{};
    Span y{};

    /// `scale` is the size of one of the place's units.
    Box Within(const Box& parent, float scale = 1) const;
};

enum class Align { Start, Middle, End };

/// The share of the spare room that goes before what is aligned.
constexpr float FractionOf(Align align) {
    return float(align) / 2;
}

/// How an object arranges its active children.
struct Flow {
    enum class Kind { Free, Row, Column, Grid };
    Kind kind = Kind::Free;
    float gap = 0;
    Vec2 padding{0};
    Align align = Align::Middle; ///< of a row's or column's children when they leave room
    int columns = 1;             ///< of a grid, whose equal cells fill it by rows

    /// The children's boxes. Fixed lengths that overflow a row or column shrink alike.
    std::vector<Box> Arrange(const Box& parent, std::span<const Place> children, float scale = 1) const;
};

constexpr Flow Row(float gap, Vec2 padding = Vec2{0}, Align align = Align::Middle) {
    return {Flow::Kind::Row, gap, padding, align};
}
constexpr Flow Column(float gap, Vec2 padding = Vec2{0}, Align align = Align::Middle) {
    return {Flow::Kind::Column, gap, padding, align};
}
constexpr Flow Grid(int columns, float gap, Vec2 padding = Vec2{0}) {
    return {Flow::Kind::Grid, gap, padding, Align::Middle, columns};
}

} // namespace dm::ui
