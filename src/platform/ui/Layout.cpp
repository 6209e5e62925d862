/*
 * Works out where boxes lie inside a parent box. Place::Within resolves the two axes
 * independently; Flow::Arrange insets the parent by the padding, then lets the children lie
 * freely, in a line or in grid cells. A line first shares out the lengths, then sets the children
 * one after another, replacing what Within gave along that axis. Offsets, gaps, limits and padding
 * are multiplied by the scale, while anchors are fractions of the parent and are not.
 */
#include "platform/ui/Layout.h"

namespace dm::ui {
namespace {

/// Sets `box` along one axis.
void Resolve(const Span& span, const Box& parent, int axis, float scale, Box& box) {
    // Stretch(10, 20) in a parent 200 long at scale 1 runs from 10 to 180, a length of 170. With a
    // limit of 100 it starts at 10 + 70 / 2 = 45.
    const float start = parent.size[axis] * span.startAnchor + span.startOffset * scale;
    const float end = parent.size[axis] * span.endAnchor + span.endOffset * scale;
    // Edges that cross in a small parent give a length of 0, not a negative one.
    const float full = std::max(end - start, 0.0F);
    box.size[axis] = span.limit > 0 ? std::min(full, span.limit * scale) : full;
    box.corner[axis] = parent.corner[axis] + start + (full - box.size[axis]) / 2;
}

const Span& Along(const Place& place, int axis) {
    return axis == 0 ? place.x : place.y;
}

/// The children's lengths in a row or column with `room` to give, gaps apart.
std::vector<float> ShareOut(std::span<const Place> children, int axis, float room, float scale) {
    float fixed = 0;
    float shares = 0;
    for (const Place& child : children) {
        const Span& span = Along(child, axis);
        if (span.IsFixed()) fixed += (span.endOffset - span.startOffset) * scale;
        shares += span.endAnchor - span.startAnchor;
    }
    // Two fixed lengths of 200 in a room of 300 are squeezed by 0.75 to 150 each, and stretched
    // children get nothing. With 100 fixed instead, shares of 1 and 3 split the other 200 into 50
    // and 150.
    const float squeeze = fixed > room ? room / fixed : 1;
    const float perShare = shares > 0 ? std::max(room - fixed, 0.0F) / shares : 0;

    std::vector<float> lengths;
    for (const Place& child : children) {
        const Span& span = Along(child, axis);
        const float length = span.IsFixed() ? (span.endOffset - span.startOffset) * scale * squeeze
                                            : (span.endAnchor - span.startAnchor) * perShare;
        // What a limit cuts off is not shared out again; it stays as spare room for the alignment.
        lengths.push_back(span.limit > 0 ? std::min(length, span.limit * scale) : length);
    }
    return lengths;
}

std::vector<Box> Line(const Flow& flow, const Box& area, std::span<const Place> children, float scale) {
    const int axis = flow.kind == Flow::Kind::Row ? 0 : 1;
    const float gap = flow.gap * scale;
    float spare = std::max(area.size[axis] - gap * float(children.size() - 1), 0.0F);
    const std::vector<float> lengths = ShareOut(children, axis, spare, scale);
    for (const float length : lengths) spare -= length;

    std::vector<Box> boxes;
    float position = area.corner[axis] + spare * FractionOf(flow.align);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Box& box = boxes.emplace_back(children[i].Within(area, scale));
        box.corner[axis] = position;
        box.size[axis] = lengths[i];
        position += lengths[i] + gap;
    }
    return boxes;
}

std::vector<Box> Cells(const Flow& flow, const Box& area, std::span<const Place> children, float scale) {
    const int count = int(children.size());
    const float gap = flow.gap * scale;
    // One extra gap is added because the last cell has none after it: 3 columns in a width of 320
    // with gaps of 10 give a pitch of 110 and cells of 100. Rows round up, so 7 children take 3.
    // The column count must be above 0.
    const Vec2 pitch = (area.size + gap) / Vec2{flow.columns, (count + flow.columns - 1) / flow.columns};
    std::vector<Box> boxes;
    for (int i = 0; i < count; ++i) {
        const Box cell{area.corner + pitch * Vec2{i % flow.columns, i / flow.columns}, pitch - gap};
        boxes.push_back(children[std::size_t(i)].Within(cell, scale));
    }
    return boxes;
}

} // namespace

bool Box::Contains(Vec2 point) const {
    const Vec2 inside = point - corner;
    // The right and bottom edges are left out, so a point on the border of two adjoining boxes
    // belongs to one of them.
    return inside.x >= 0 && inside.y >= 0 && inside.x < size.x && inside.y < size.y;
}

Box Box::Inset(Vec2 margin) const {
    return {corner + margin, glm::max(size - 2.0F * margin, 0.0F)};
}

Box Box::Zoomed(float factor) const {
    return {Middle() - size * factor / 2.0F, size * factor};
}

Box Place::Within(const Box& parent, float scale) const {
    Box box;
    Resolve(x, parent, 0, scale, box);
    Resolve(y, parent, 1, scale, box);
    return box;
}

std::vector<Box> Flow::Arrange(const Box& parent, std::span<const Place> children, float scale) const {
    // Both helpers rely on this: with no children, `size() - 1` would wrap around in a line and a
    // grid would divide by 0 rows.
    if (children.empty()) return {};
    const Box area = parent.Inset(padding * scale);
    if (kind == Kind::Grid) return Cells(*this, area, children, scale);
    if (kind != Kind::Free) return Line(*this, area, children, scale);

    std::vector<Box> boxes;
    for (const Place& child : children) boxes.push_back(child.Within(area, scale));
    return boxes;
}

} // namespace dm::ui
