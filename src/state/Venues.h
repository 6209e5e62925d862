#pragma once

namespace dm {

// Venues 0 to 3 are open from the start; the rest are earned.
inline constexpr int kKinglandsVenue = 1;
inline constexpr int kGardenVenue = 2;
inline constexpr int kArenaVenue = 3;
inline constexpr int kGardenNightVenue = 4;
inline constexpr int kArenaNightVenue = 5;
inline constexpr int kEdenOvalVenue = 6;
inline constexpr int kVenueCount = 7;

} // namespace dm
