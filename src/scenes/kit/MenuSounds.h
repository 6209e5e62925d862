#pragma once

namespace dm {
class UiAudioScript;
namespace ui {
class Canvas;
}
} // namespace dm

namespace dm::scenes {

/// Makes every control on the canvas sound its cue. Bind the result for any further sound.
UiAudioScript& AddMenuSounds(ui::Canvas& canvas);

} // namespace dm::scenes
