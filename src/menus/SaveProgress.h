#pragma once

#include "platform/routines/Routine.h"

namespace dm {

/// Saves the career and then the challenges' file, which both hold the points, and ends when they are
/// written.
Routine SaveProgress(double pauseSeconds = 0.5);

} // namespace dm
