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
