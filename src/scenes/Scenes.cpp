#include "scenes/Scenes.h"

#include "art/Art.h"

namespace dm::scenes {

std::vector<SceneDefinition> All() {
    art::RegisterArt();
    return {
        {"Menu", {}},

        {"Cricket", {}},     {"CricketBowling", {}}, {"MiniGameBowling", {}},

        {"BetweenMenu", {}},

        {"BatViewer", {}},   {"TeamLevel", {}},
    };
}

} // namespace dm::scenes
