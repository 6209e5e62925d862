/*
 * Lets a control's state alter its surface, and sends its cue to a canvas found among its parents.
 */
#include "platform/ui/Control.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace dm::ui {
namespace {

constexpr float kPressedSink = 6; // units
constexpr float kPressedShade = 0.86F;

} // namespace

void Control::Affect(Surface& surface) const {
    // Greying comes first, so a control disabled while pressed neither sinks nor darkens.
    if (!interactable) {
        surface.greyed = true;
    } else if (pressed) {
        surface.box.corner.y += kPressedSink * surface.scale;
        surface.tint = surface.tint.Shaded(kPressedShade);
    }
}

void Control::PlayCue() const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    if (cue != Cue::None && canvas && canvas->playCue) canvas->playCue(cue);
}

} // namespace dm::ui
