#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace dm {

/// A sound by its name in the sound library. It is synthesised only where there is a device to play it.
struct SoundClip {
    std::string name;
};

/// Plays one-shots, which overlap and outlast the source.
class SoundSource : public Component {
public:
    float volume = 1;
    float pitch = 1; ///< 2 is an octave higher and twice as fast

    /// Plays at the source's volume times `volumeScale`, and at its pitch.
    void PlayOnce(const SoundClip& clip, float volumeScale = 1) const;
};

} // namespace dm
