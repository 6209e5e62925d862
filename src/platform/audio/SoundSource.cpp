#include "platform/audio/SoundSource.h"

#include "platform/Engine.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Speaker.h"

namespace dm {

void SoundSource::PlayOnce(const SoundClip& clip, float volumeScale) const {
    // Asked even in silence, so that a misspelt name shows in the tests and not first to a player.
    RequireSound(clip.name);
    const SoundOutput& output = Engine::Current().Service<SoundOutput>();
    if (output.play) output.play({clip.name, volume * volumeScale, pitch});
}

} // namespace dm
