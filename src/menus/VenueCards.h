#pragma once

namespace dm {

/// What the menu tells about a venue.
struct VenueCard {
    const char* pitchName;
    const char* pitchType;
    const char* spinInfo;
    const char* swingInfo;
    const char* bndrySize;
    bool night = false;
};

/// Of venue 0 to 6.
const VenueCard& CardOfVenue(int venue);

} // namespace dm
