#pragma once

#include "art/Cricketer.h"

namespace dm {
class PlayerLooks;
}

namespace dm::scenes {

/// A cricketer who can be given the looks of a roster row.
struct Player : art::Cricketer {
    Ref<PlayerLooks> looks;
};

Player BuildPlayer(SceneObject& object, const art::CricketerOptions& options);

} // namespace dm::scenes
