#pragma once

#include "platform/audio/SoundSource.h"

namespace dm {

/// The sounds of the menu scenes' buttons. Each sets its own pitch and volume, so none depends on the last.
class UiAudioScript : public Component {
public:
    void ButtonPress() { Play(buttonPress, 1, 0.4F, 0.55F); }
    void ButtonPressLite() { Play(buttonPress, 0.9F, 0.3F, 0.35F); }
    void SubButtonPress() { Play(subButtonPress, 1, 0.26F, 0.55F); }
    void Swish() { Play(swish, 1, 0.3F, 0.25F); }
    void Notifi() { Play(notifi, 1, 0.3F, 0.65F); }
    void Cancel() { Play(cancel, 1.3F, 0.2F, 0.2F); }
    /// Waits for the model player's hand to go up.
    void StartLvlUp() { StartRoutine(LvlUp()); }

    SoundClip buttonPress{"buttonPress"};
    SoundClip subButtonPress{"subButtonPress"};
    SoundClip swish{"swish"};
    SoundClip notifi{"notifi"};
    SoundClip cancel{"cancel"};
    SoundClip lvlUp{"lvlUp"};
    Ref<SoundSource> source;

private:
    void Play(const SoundClip& clip, float pitch, float volume, float volumeScale);
    Routine LvlUp();
};

} // namespace dm
