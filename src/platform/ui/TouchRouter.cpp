#include "platform/ui/TouchRouter.h"

#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/Control.h"

namespace dm::ui {
namespace {

struct UnderFinger {
    bool taken = false;         ///< something takes the touch there
    Control* control = nullptr; ///< the control there, if it would answer
};

UnderFinger Under(const Touch& touch) {
    const Arrangement screen = Arrangement::OfScreen();
    const Arrangement::Item* item = screen.TakerAt(FlipVertically(touch.position));
    if (!item) return {};
    auto* control = dynamic_cast<Control*>(item->touchTaker);
    const bool answers = control && control->IsInteractable() && !item->surface.inert;
    return {.taken = true, .control = answers ? control : nullptr};
}

} // namespace

void TouchRouter::Route(std::vector<Touch>& touches) {
    for (Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began)
            Begin(touch);
        else if (touch.onWidget)
            Follow(touch);
    }
}

void TouchRouter::Begin(Touch& touch) {
    const UnderFinger under = Under(touch);
    touch.onWidget = under.taken;
    Control* control = under.control;
    if (!control || control->pressed) return;
    control->pressed = true;
    holds.push_back({touch.finger, control});
}

void TouchRouter::Follow(const Touch& touch) {
    const auto hold = std::find_if(holds.begin(), holds.end(),
                                   [&](const Hold& other) { return other.finger == touch.finger; });
    if (hold == holds.end()) return;
    Control* control = hold->control.Get();
    if (touch.IsOver()) holds.erase(hold);
    if (!control) return;

    // Asked afresh: the control may have been covered, hidden or switched off under the finger.
    const bool onControl = Under(touch).control == control;
    control->pressed = onControl && !touch.IsOver();
    if (touch.movement != Vec2{0} && control->IsLive()) control->Dragged(touch.movement);
    if (touch.phase != TouchPhase::Ended || !onControl) return;
    // A player's report of what went wrong then says what he did, and a test from outside can follow him.
    Log("Tapped {}", control->Object().Name());
    control->Tapped();
}

} // namespace dm::ui
