/*
 * Names the scenes and pairs each with the function that builds it; listing them builds none, and
 * three of them share one builder with a different match kind.
 */
#include "scenes/Scenes.h"

#include "art/Art.h"
#include "scenes/batviewer/BatViewerScene.h"
#include "scenes/cups/BetweenMenu.h"
#include "scenes/match/MatchScenes.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/teamlevel/TeamLevelScene.h"

namespace dm::scenes {

std::vector<SceneDefinition> All() {
    // Comes first, so that the art is registered before a scene from the list is built.
    art::RegisterArt();
    return {
        {"Menu", BuildMenuScene},
        {"Cricket", [] { BuildMatchScene(MatchKind::Batting); }},
        {"CricketBowling", [] { BuildMatchScene(MatchKind::Bowling); }},
        {"MiniGameBowling", [] { BuildMatchScene(MatchKind::Bottles); }},
        {"BetweenMenu", BuildBetweenMenu},
        {"BatViewer", BuildBatViewerScene},
        {"TeamLevel", BuildTeamLevelScene},
    };
}

} // namespace dm::scenes
