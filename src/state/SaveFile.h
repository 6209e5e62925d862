#pragma once

#include "state/CupMode.h"

#include <array>
#include <string>

namespace dm {

/// The seven save files. The cups come first, in the order of `CupMode`.
enum class SaveFile { WorldCup, TopEight, RuleCup, Series, Apl, Stats, MiniGames };

constexpr SaveFile CupFile(CupMode mode) {
    return static_cast<SaveFile>(mode);
}

/// The file's path within the data folder.
inline std::string FileName(SaveFile file) {
    constexpr std::array kNames{"/worldCup.sav", "/TopEight.sav", "/RuleCup.sav",  "/Series.sav",
                                "/APL.sav",      "/Stats.sav",    "/miniGames.sav"};
    return kNames.at(static_cast<std::size_t>(file));
}

} // namespace dm
