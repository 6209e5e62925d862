#pragma once

namespace dm::art {

/// What a cricketer wears.
enum class Gear {
    Batsman, ///< Helmet, pads, gloves and a bat.
    Bowler,  ///< Bare-headed.
    Fielder, ///< A cap.
    Keeper,  ///< Helmet, pads and big gloves.
    Umpire,  ///< Long sleeves and a white hat.
};

} // namespace dm::art
