/*
 * Adds the marker to the draw list as a ground decal, sized by its object's x and y scale and
 * faded by multiplying the two alphas.
 */
#include "platform/render/Marker.h"

#include "platform/render/DrawList.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void Marker::Draw(DrawList& list) {
    list.AddDecal(texture, Object().Position(), size * Vec2{Object().Scale()},
                  color.WithAlpha(color.a * Alpha()));
}

} // namespace dm
