/*
 * Supplies a night preset whose four lamps each give a caster its own shadow.
 */
#include "platform/render/Lighting.h"

namespace dm {

// Fields not named here, such as `towardsSun` and `background`, keep their daytime defaults.
Lighting Lighting::Night() {
    // The horizontal parts measure about 0.574, so each direction is nearly unit length.
    constexpr float kUp = 0.82F; // The lamps stand 55 degrees above the horizon.
    return {
        .sun = {0.62F, 0.64F, 0.68F},
        .sky = {0.20F, 0.24F, 0.44F},
        .ground = {0.17F, 0.22F, 0.17F},
        .rim = {0.8F, 1.0F, 1.4F},
        .shadowLights = {{-0.43F, kUp, -0.38F},
                         {0.43F, kUp, -0.38F},
                         {-0.38F, kUp, 0.43F},
                         {0.38F, kUp, 0.43F}},
        .shadow = {0.85F, 0.85F, 0.89F, 1},
    };
}

} // namespace dm
