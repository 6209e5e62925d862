#pragma once

#include "menus/MainMenuScript.h"
#include "scenes/kit/Kit.h"

namespace dm::scenes {

/// Builds the ground with its batsman under the logo, and the menu's loading overlay. That overlay does not
/// cover them: it clears the stage instead, by hiding the holder that is returned, where all else belongs.
SceneObject& BuildTitleScreen(ui::Canvas& canvas, MainMenuScript& menu);

} // namespace dm::scenes
