#pragma once

namespace dm::scenes {

/// The scene between two matches of a cup.
void BuildBetweenMenu();

} // namespace dm::scenes
