#pragma once

#include "platform/render/Bitmap.h"

#include <map>
#include <string>
#include <vector>

namespace dm::preview {

struct MatchView {
    Vec3 position;
    Vec3 euler;
    float fieldOfView;
};

extern const std::map<std::string, MatchView> kMatchViews;

struct VenueSheetOptions {
    std::vector<int> venues{0, 1, 2, 3, 4, 5, 6};
    std::vector<std::string> views{"batting"};
    std::vector<int> size{720, 1280}; ///< Of each picture.
    int columns = 4;
    bool celebrate = false;
};

/// One picture for each venue and view. It needs an engine, whose scene it fills.
Bitmap DrawVenues(const VenueSheetOptions& options);

} // namespace dm::preview
