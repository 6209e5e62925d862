#pragma once

#include "match/WideScript.h"

namespace dm {

/// The zone above the striker. A wide here also uses up one of the over's bouncers.
class WideHighScript : public WideScript {
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
