#include "platform/scene/Fading.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Math.h"

namespace dm {
namespace {

double Now(bool inRealTime) {
    return inRealTime ? UnscaledTime() : GameTime();
}

} // namespace

float Fading::Alpha() const {
    // Also keeps a fade of no length from dividing by zero.
    if (fade.seconds <= 0) return fade.to;
    return Lerp(fade.from, fade.to, float(Now(fade.inRealTime) - fade.start) / fade.seconds);
}

void Fading::FadeTo(float alpha, float seconds, bool inRealTime) {
    // Alpha is read before the old fade is overwritten, so a fade begun midway continues from the
    // alpha now showing.
    fade = {Alpha(), alpha, Now(inRealTime), seconds, inRealTime};
}

} // namespace dm
