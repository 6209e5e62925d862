#pragma once

namespace dm::art {

/// Tells the platform how to make every generated texture and sound. Nothing is made until it is needed.
/// Calling it again does nothing.
void RegisterArt();

} // namespace dm::art
