/*
 * Before each draw, moves the object to the stored position at kParked's height and hides the blob
 * while parked.
 */
#include "match/ShadowPos.h"

#include "platform/render/Marker.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void ShadowPos::BeforeDraw() {
    blob->SetEnabled(shadowPosition != kParked);
    Object().SetPosition({shadowPosition.x, kParked.y, shadowPosition.z});
}

} // namespace dm
