#pragma once

#include "art/Cricketer.h"

namespace dm {
class PlayerLooks;
class SeeThrough;
} // namespace dm

namespace dm::scenes {

/// A cricketer who can be given the looks of a roster row.
struct Player : art::Cricketer {
    Ref<PlayerLooks> looks;
};

Player BuildPlayer(SceneObject& object, const art::CricketerOptions& options);

/// For whoever a match camera may come close to.
SeeThrough& AddSeeThrough(const art::Cricketer& cricketer);

} // namespace dm::scenes
