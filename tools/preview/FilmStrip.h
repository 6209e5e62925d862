#pragma once

#include "art/Gear.h"
#include "platform/render/Bitmap.h"

#include <map>
#include <string>
#include <vector>

namespace dm::preview {

/// Where the camera stands, round the figure.
struct View {
    float bearing;        ///< Degrees from his front towards his right.
    float elevation;      ///< Degrees above the ground.
    float height = 1.15F; ///< Metres to the middle of the picture.
    float span = 2.9F;    ///< Metres from the top of the picture to its bottom.
};

extern const std::map<std::string, View> kViews;

struct FilmStripOptions {
    std::vector<std::string> clips;
    std::vector<std::string> views{"quarter"};
    art::Gear gear = art::Gear::Fielder;
    int frames = 8;
    std::vector<float> times; ///< Seconds to show, in place of evenly spaced frames.
    int framePixels = 240;
    bool mirror = false;
    int team = 3;
    int skin = 4;
    int beard = 0;
};

/// One row of frames for each clip and view. It needs an engine, whose scene it fills.
Bitmap DrawFilmStrips(const FilmStripOptions& options);

/// Every kit with its badge, and every bat.
Bitmap DrawWardrobe();

/// A line for each limb that the clip sends further than it can reach.
std::vector<std::string> FindOverreach(const std::string& clipName);

} // namespace dm::preview
