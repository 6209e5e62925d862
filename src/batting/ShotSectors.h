#pragma once

#include "batting/ShotStarter.h"

#include <optional>

namespace dm {

/// How a shot's timing is judged. A shot at a ball outside its line is played, but not graded.
enum class Grading { None, FrontFoot, ReverseSweep };

/// What a batting swipe asks for.
struct ShotChoice {
    ShotStarter starter;
    Grading grading = Grading::None;
    bool isGlance = false; ///< A deflection behind the wicket: against spin it cannot be timed for six.
    bool isLeave = false;
};

/// The shot of a swipe at `angle` degrees (0 up the screen, 90 to the right) at a ball `ballX` metres across
/// the pitch. Empty for the few angles that belong to no sector.
std::optional<ShotChoice> ChooseShot(float angle, float ballX, bool leftHanded, bool powerMode);

} // namespace dm
