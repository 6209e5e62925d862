/*
 * Plays the menu's sounds as one-shots through one shared source, holding the level-up clip back
 * for 0.7 seconds.
 */
#include "menus/UiAudioScript.h"

namespace dm {

void UiAudioScript::Play(const SoundClip& clip, float pitch, float volume, float volumeScale) {
    source->pitch = pitch;
    source->volume = volume;
    source->PlayOnce(clip, volumeScale);
}

Routine UiAudioScript::LvlUp() {
    co_await Seconds{0.7};
    Play(lvlUp, 1, 0.5F, 0.65F);
}

} // namespace dm
