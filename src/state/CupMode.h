#pragma once

#include <array>
#include <optional>

namespace dm {

/// The five kinds of tournament. The values are stored in the cup files.
enum class CupMode { WorldTrophy, TopEight, RuleThemAll, Series, Apl };

inline constexpr std::array kCupModes{CupMode::WorldTrophy, CupMode::TopEight, CupMode::RuleThemAll,
                                      CupMode::Series, CupMode::Apl};

/// The round in which the cup's final is played. The ladder and the series have none.
constexpr std::optional<int> FinalRound(CupMode mode) {
    switch (mode) {
    case CupMode::WorldTrophy: return 6;
    case CupMode::TopEight: return 8;
    case CupMode::Apl: return 16;
    default: return std::nullopt;
    }
}

} // namespace dm
