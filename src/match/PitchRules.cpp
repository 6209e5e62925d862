/*
 * Looks up how a venue's pitch plays and which way a variation moves the ball, keeping no state.
 * Input that the tables do not know gets a default or 0.
 */
#include "match/PitchRules.h"

#include <array>

namespace dm::pitchplay {

Character CharacterOf(int venue) {
    static constexpr std::array<Character, 7> kVenues{{
        {0.3F, 1.1F, 0.3F, 0.1F},
        {1.1F, 2, 0.2F, 0.7F},
        {0.2F, 1.2F, 0.44F, 0.2F},
        {0.7F, 1.4F, 0.35F, 0.4F},
        {0.25F, 1.2F, 0.37F, 0.2F},
        {0.7F, 1.4F, 0.38F, 0.4F},
        {0.9F, 1.3F, 0.43F, 0.3F},
    }};
    // A negative venue becomes a huge unsigned index, so the one comparison below rejects both
    // ends: -1 and 7 both give the default character.
    const auto index = static_cast<std::size_t>(venue);
    return index < kVenues.size() ? kVenues[index] : Character{};
}

float SwingDirection(DeliveryVariation variation) {
    if (variation == DeliveryVariation::InSwing) return -1;
    return variation == DeliveryVariation::OutSwing ? 1 : 0;
}

float TurnShare(DeliveryVariation variation) {
    switch (variation) {
    case DeliveryVariation::LegBreak: return -0.5F;
    case DeliveryVariation::OffBreak: return 0.5F;
    case DeliveryVariation::Googly: return 0.25F;
    case DeliveryVariation::Doosra: return -0.25F;
    default: return 0;
    }
}

} // namespace dm::pitchplay
