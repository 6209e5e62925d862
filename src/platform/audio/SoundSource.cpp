#include "platform/audio/SoundSource.h"

#include "platform/Engine.h"
#include "platform/audio/Speaker.h"

namespace dm {

void SoundSource::PlayOnce(const SoundClip& clip, float volumeScale) const {
    const SoundOutput& output = Engine::Current().Service<SoundOutput>();
    if (output.play) output.play({clip.name, volume * volumeScale, pitch});
}

} // namespace dm
