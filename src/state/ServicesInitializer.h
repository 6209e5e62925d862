#pragma once

#include "platform/scene/Component.h"
#include "state/GameServicesScript.h"

namespace dm {

/// Starts signing in to the game services as its scene loads, so that they are ready when the saves are read.
class ServicesInitializer : public Component {
    void Wake() override { GameServicesScript::Instance().login(); }
};

} // namespace dm
