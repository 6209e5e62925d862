/*
 * Keeps the fixed texts that describe each venue in a table and hands out references into it,
 * which stay valid for the whole run.
 */
#include "menus/VenueCards.h"

#include "state/Venues.h"

#include <array>

namespace dm {
namespace {

constexpr const char* kSmall = "BOUNDRY SIZE : SMALL";
constexpr const char* kMedium = "BOUNDRY SIZE : MEDIUM";
constexpr const char* kLarge = "BOUNDRY SIZE : LARGE";

// The position in the table is the venue's number, so 3 is the Arena by day and 5 the same ground
// at night. A row that ends at the boundary size leaves `night` false.
constexpr std::array<VenueCard, kVenueCount> kCards{{
    {"Greenbank Park", "Flat Track", "Good for batting", "Little to no swing or spin assistance!", kSmall},
    {"Kinglands", "Green Top", "Little to no spin assistance!", "Good swing assistance!", kMedium},
    {"SSV Garden", "Dust Bowl", "Good spin assistance!", "Little to no swing assistance!", kMedium},
    {"Arena", "Bowlers Dream", "Good for all Bowlers!", "Good swing & spin assistance!", kLarge},
    {"SSV Garden (Night)", "Dust Bowl", "Good spin assistance!", "Little to no swing assistance!", kMedium,
     true},
    {"Arena (Night)", "Bowlers Dream", "Good for all Bowlers!", "Good swing & spin assistance!", kLarge,
     true},
    {"Eden Oval", "-", "Even contest between bat & ball.", "Moderate swing & spin assistance!", kLarge, true},
}};

} // namespace

// A number outside the table throws std::out_of_range. That covers negative ones too, since -1
// turns into a huge std::size_t.
const VenueCard& CardOfVenue(int venue) {
    return kCards.at(std::size_t(venue));
}

} // namespace dm
