#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"

#include <functional>

namespace dm {
class Painter;
}

namespace dm::ui {

class Frame;

/// Where and how an object appears on the screen. Children inherit all but the box.
struct Surface {
    Box box;
    float scale = 1;    ///< screen units to one of the object's own
    float zoom = 1;     ///< the share of `scale` that is a passing motion, not worth rasterising anew for
    float rotation = 0; ///< degrees clockwise; each picture turns about its own middle
    Color tint = kWhite;
    bool greyed = false; ///< inside a control that is not interactable
    bool inert = false;  ///< inside a group that does not answer: its controls shield, but do nothing
};

/// A passing change to a widget's look. It is only for show: touches land where the widget is at rest.
struct Flourish {
    Vec2 shift{0};
    float zoom = 1;
    float rotation = 0;
    float alpha = 1;
};
/// Gives the flourish for the unscaled seconds since its widget appeared.
using Motion = std::function<Flourish(float seconds)>;

/// Base of the interface's components. A widget shows while it is enabled on an active object under a
/// `Canvas`; later siblings lie on top of earlier ones, and children on top of their parent.
class Widget : public Component {
public:
    Motion motion; ///< moves the object with its children

    /// The object's rectangle.
    Frame& GetFrame() const;
    Flourish CurrentFlourish() const;

    /// Changes how the object and its children appear. Called even while the widget is disabled.
    virtual void Affect(Surface& /*surface*/) const {}
    virtual void Draw(Painter& /*painter*/, const Surface& /*surface*/) {}
    /// Draws all that it is known to show, now or later.
    virtual void Rehearse(Painter& painter, const Surface& surface) { Draw(painter, surface); }
    virtual bool TakesTouches() const { return false; }

protected:
    void RestartMotion();

private:
    void Enable() override { RestartMotion(); }

    double appearedAt = 0;
};

} // namespace dm::ui
