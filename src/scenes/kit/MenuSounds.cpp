/*
 * Gives a canvas a "Sounds" child with a sound source and a UiAudioScript, and routes each cue of
 * the canvas to the matching method of that script.
 */
#include "scenes/kit/MenuSounds.h"

#include "menus/UiAudioScript.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace dm::scenes {

UiAudioScript& AddMenuSounds(ui::Canvas& canvas) {
    SceneObject& speaker = canvas.Object().AddChild("Sounds");
    auto& audio = speaker.Add<UiAudioScript>();
    audio.source = speaker.Add<SoundSource>();
    // The lambda refers to the script component itself, which must therefore exist whenever a cue
    // is played.
    canvas.playCue = [&audio](ui::Cue cue) {
        switch (cue) {
        case ui::Cue::Press: return audio.ButtonPress();
        case ui::Cue::SubPress: return audio.SubButtonPress();
        case ui::Cue::Swish: return audio.Swish();
        case ui::Cue::Cancel: return audio.Cancel();
        case ui::Cue::None: return;
        }
    };
    return audio;
}

} // namespace dm::scenes
