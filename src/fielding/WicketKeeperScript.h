#pragma once

#include "platform/scene/Component.h"

namespace dm {

class TouchInput;

/// The zone before the keeper that takes a delivery which nobody played, and goes on to the next one.
class WicketKeeperScript : public Component {
private:
    void Start() override;
    void ZoneEnter(Collider& other) override;
    Routine Wait();
    /// A ball let go costs the batsman some of his aggression, and more if he was out to hit it.
    void CalmBatsman();

    Ref<TouchInput> TouchInputScriptWK; ///< only while the player bats
};

} // namespace dm
