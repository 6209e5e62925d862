#pragma once

#include "platform/ui/Widget.h"

#include <optional>

namespace dm::ui {

/// An object's rectangle in its parent's, and how it arranges its children. An object without one fills its
/// parent. Nothing is worked out until something is drawn or touched, so the fields may change at any time.
class Frame : public Widget {
public:
    explicit Frame(Place place = {}, Flow flow = {}) : place(place), flow(flow) {}

    Place place;
    std::optional<Place> landscapePlace; ///< replaces `place` while the screen is wider than tall
    Flow flow;
    Vec2 shift{0};      ///< moves it from its place, as when it slides
    float rotation = 0; ///< degrees clockwise
    /// The room that the children were designed for: in a smaller box they all shrink in proportion.
    Vec2 designSize{0};

    const Place& CurrentPlace() const;
    void Affect(Surface& surface) const override;
};

} // namespace dm::ui
