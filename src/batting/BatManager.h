#pragma once

#include "platform/Platform.h"
#include "platform/render/Material.h"

namespace dm {

class Batsmin;
class BatsminAI;
class TouchInput;

/// Gives the striker's bat its look and its power: those of the level to which the player has raised its
/// brand, as far as the batsman may use it. It sits beside `Batsmin`.
class BatManager : public Component {
public:
    /// The look of brand 1 to 6 at level 1 to 5. Brand 0 is the plain bat, which has no levels.
    static Texture TextureOf(int brand, int level);

    MaterialRef batMat;

private:
    void Start() override;
    void Enable() override;
    void ChangeBat();

    Ref<Batsmin> lineUp;
    Ref<TouchInput> touchInput; ///< When the player bats.
    Ref<BatsminAI> batsminAI;   ///< When he bowls.
};

} // namespace dm
