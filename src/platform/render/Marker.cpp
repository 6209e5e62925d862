#include "platform/render/Marker.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

double Now(bool inRealTime) {
    return inRealTime ? UnscaledTime() : GameTime();
}

} // namespace

float Marker::Alpha() const {
    if (fade.seconds <= 0) return fade.to;
    return Lerp(fade.from, fade.to, static_cast<float>(Now(fade.inRealTime) - fade.start) / fade.seconds);
}

void Marker::FadeTo(float alpha, float seconds, bool inRealTime) {
    fade = {Alpha(), alpha, Now(inRealTime), seconds, inRealTime};
}

void Marker::Draw(DrawList& list) {
    list.AddDecal(texture, Object().Position(), size * Vec2{Object().Scale()},
                  color.WithAlpha(color.a * Alpha()));
}

} // namespace dm
