#include "platform/ui/TouchRouter.h"

#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/Control.h"

namespace dm::ui {
namespace {

Widget* WidgetUnder(const Touch& touch) {
    const Arrangement screen = Arrangement::OfScreen();
    const Arrangement::Item* item = screen.TakerAt(FlipVertically(touch.position));
    return item ? item->touchTaker : nullptr;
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
    Widget* widget = WidgetUnder(touch);
    touch.onWidget = widget != nullptr;
    auto* control = dynamic_cast<Control*>(widget);
    if (!control || !control->interactable || control->pressed) return;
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
    const bool onControl = control->interactable && WidgetUnder(touch) == control;
    control->pressed = onControl && !touch.IsOver();
    if (touch.movement != Vec2{0} && control->IsLive()) control->Dragged(touch.movement);
    if (touch.phase != TouchPhase::Ended || !onControl) return;
    // A player's report of what went wrong then says what he did, and a test from outside can follow him.
    Log("Tapped {}", control->Object().Name());
    control->Tapped();
}

} // namespace dm::ui
