#pragma once

namespace dm::scenes {

/// The seven bottles on their stand, and the net and the ring that end each ball bowled at them.
void BuildBottles();

} // namespace dm::scenes
