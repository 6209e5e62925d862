#include "scenes/Scenes.h"

#include "art/Art.h"
#include "scenes/match/MatchScenes.h"

namespace dm::scenes {

std::vector<SceneDefinition> All() {
    art::RegisterArt();
    return {
        {"Menu", {}},

        {"Cricket", [] { BuildMatchScene(MatchKind::Batting); }},     {"CricketBowling", [] { BuildMatchScene(MatchKind::Bowling); }}, {"MiniGameBowling", [] { BuildMatchScene(MatchKind::Bottles); }},

        {"BetweenMenu", {}},

        {"BatViewer", {}},   {"TeamLevel", {}},
    };
}

} // namespace dm::scenes
