#pragma once

#include "platform/ui/Widget.h"

#include <vector>

namespace dm::ui {

class Canvas;

/// The visible objects of one or more canvases as they lie at this moment, back to front.
class Arrangement {
public:
    struct Item {
        SceneObject* object;
        Surface surface;
        Widget* touchTaker; ///< null if touches pass through the object
    };

    /// As it is drawn, with every flourish.
    static Arrangement AsDrawn(const Canvas& canvas);
    /// Of all live canvases, at rest: what touches land on.
    static Arrangement OfScreen();
    /// Of an object that fills the screen, at rest and as if all under it were active.
    static Arrangement WithHidden(SceneObject& root);
    static void Register(Canvas& canvas);

    const std::vector<Item>& Items() const { return items; }
    /// The frontmost item that takes a touch at that point, or null.
    const Item* TakerAt(Vec2 point) const;
    /// The frontmost item that leaves nothing behind it to be seen, or null.
    const Item* Backdrop() const;

private:
    void AddCanvas(const Canvas& canvas);
    void Add(SceneObject& object, Surface surface);
    void AddChildren(const SceneObject& parent, const Surface& surface, const Flow& flow);

    std::vector<Item> items;
    bool flourishes = false;
    bool hiddenToo = false;
};

/// Converts between layout and touch coordinates, either way.
Vec2 FlipVertically(Vec2 point);

} // namespace dm::ui
