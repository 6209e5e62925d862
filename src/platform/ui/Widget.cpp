/*
 * Times a widget's motion from its last restart, and finds the frame that shares its object.
 */
#include "platform/ui/Widget.h"

#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Frame.h"

namespace dm::ui {

Frame& Widget::GetFrame() const {
    const Ref<Frame> frame = Object().Get<Frame>();
    // An object without a frame is given one here, so the caller gets one either way.
    return frame ? *frame : Object().Add<Frame>();
}

Flourish Widget::CurrentFlourish() const {
    return motion && IsLive() ? motion(float(UnscaledTime() - appearedAt)) : Flourish{};
}

void Widget::RestartMotion() {
    appearedAt = UnscaledTime();
}

} // namespace dm::ui
