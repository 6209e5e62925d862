#pragma once

/// The names by which the bot finds a match's controls on the screen.
namespace dm::playtest::controls {

inline constexpr const char* kPlay = "Play";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kPower = "Power";
inline constexpr const char* kContinue = "ResultContinue";
inline constexpr const char* kNextInnings = "NextInnings";

} // namespace dm::playtest::controls
