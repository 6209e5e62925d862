#pragma once

#include "platform/ui/Widget.h"

namespace dm::ui {

/// The kind of sound that using a control asks its canvas for.
enum class Cue { None, Press, SubPress, Swish, Cancel };

/// A widget that answers to a finger. One that is not interactable is greyed, and still shields what lies
/// under it.
class Control : public Widget {
public:
    Cue cue = Cue::Press;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool allow) { interactable = allow; }
    /// A finger that came down on it is still on it.
    bool IsPressed() const { return pressed; }

    void Affect(Surface& surface) const override;
    bool TakesTouches() const override { return true; }

protected:
    void PlayCue() const;

private:
    friend class TouchRouter;

    /// The finger was lifted while still on the control.
    virtual void Tapped() {}
    /// The finger moved, on the control or off it, by these screen pixels with y up.
    virtual void Dragged(Vec2 /*movement*/) {}

    bool interactable = true;
    bool pressed = false;
};

} // namespace dm::ui
