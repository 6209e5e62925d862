/*
 * Switches the camera on and off with this component; an unset camera is skipped.
 */
#include "match/PanelBackdrop.h"

#include "platform/scene/Camera.h"

namespace dm {

void PanelBackdrop::Enable() {
    if (camera) camera->SetEnabled(true);
}

void PanelBackdrop::Disable() {
    if (camera) camera->SetEnabled(false);
}

} // namespace dm
