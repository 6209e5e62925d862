#pragma once

#include "platform/scene/Math.h"

#include <functional>
#include <string>

namespace dm {

enum class Orientation {
    Portrait, ///< a wide window shows the game upright between bars
    Free,     ///< a window wider than tall is landscape
};

/// The phone that the game believes it runs on.
class Device {
public:
    /// Pixels on the short side of the virtual screen, in any window.
    static constexpr int kShortSide = 1080;

    /// The size of the virtual screen for the window and the orientation that the game allows.
    glm::ivec2 ScreenSize() const;

    glm::ivec2 windowSize{1080, 1920}; ///< only its shape matters
    Orientation orientation = Orientation::Portrait;
    std::string dataFolder;
    std::string cloudFolder;
    std::function<void()> vibrator; ///< empty where there is none
};

int ScreenWidth();
int ScreenHeight();
Vec2 ScreenSize();
bool IsLandscape();
void SetOrientation(Orientation orientation);
void Vibrate();

/// The per-user folder for saves, without a slash at the end.
const std::string& DataFolder();
/// Where the offline game services keep their files.
const std::string& CloudFolder();

} // namespace dm
