#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Math.h"

#include <vector>

namespace dm {

/// The light on figures and the shadows they throw. Light colours are linear; the defaults are a sunny day.
struct Lighting {
    Vec3 towardsSun{-0.5F, 0.72F, -0.48F};
    Vec3 sun{0.78F, 0.70F, 0.55F};
    Vec3 sky{0.40F, 0.47F, 0.62F};    ///< Falls on what faces up.
    Vec3 ground{0.34F, 0.34F, 0.24F}; ///< Bounces onto what faces down.
    Vec3 rim{0.34F, 0.36F, 0.38F};

    /// Each direction towards a light gives every caster one shadow on the plane y = 0.
    std::vector<Vec3> shadowLights{towardsSun};
    Color shadow{0.64F, 0.67F, 0.78F, 1}; ///< Multiplies the ground under one shadow.

    Color background{0.043F, 0.09F, 0.2F, 1}; ///< Shows where nothing is drawn.

    /// Four floodlights under a dark sky.
    static Lighting Night();
};

} // namespace dm
