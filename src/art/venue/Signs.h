#pragma once

#include "art/venue/VenueStyle.h"
#include "platform/render/Bitmap.h"

namespace dm::art {

inline constexpr int kBoardKinds = 5;
inline constexpr int kNameBoard = 2; ///< The one that bears the ground's name.

/// The advertising boards, side by side.
Bitmap PaintBoards(const Ground& ground);
/// The ground's name as it is painted on the grass behind each wicket.
Bitmap PaintTurfSign(const Ground& ground);
/// Two bays of spectators with an aisle; it repeats sideways.
Bitmap PaintCrowd(const StandStyle& stands);

} // namespace dm::art
