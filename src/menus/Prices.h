#pragma once

// What the menu's unlocks cost, in Awesome points.
namespace dm::prices {

inline constexpr int kBackyardRules = 2000;
inline constexpr int kEdenOval = 2500;
inline constexpr int kLeague = 4000;

} // namespace dm::prices
