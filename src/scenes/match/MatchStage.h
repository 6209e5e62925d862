#pragma once

#include "platform/render/Material.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"

namespace dm {
class Camera;
class EventManager;
class PlayerLooks;
class RunBetweenWickets;
class SceneObject;
} // namespace dm

namespace dm::scenes {

struct MatchWidgets;

enum class MatchKind {
    Batting, ///< "Cricket"
    Bowling, ///< "CricketBowling"
    Bottles, ///< "MiniGameBowling": no people
};

/// A match scene under construction. The builders below run in the order of their declaration, each reading
/// what the earlier ones made. Nothing wakes until all are done.
struct MatchStage {
    MatchKind kind = MatchKind::Batting;

    // There before any builder runs.
    Ref<EventManager> referee;
    Ref<SceneObject> teams;  ///< Tagged "TeamsTag".
    Ref<Camera> mainCam;     ///< Tagged "MainCamera", posed, and with a sound source on its object.
    Ref<Camera> camTwo;      ///< The close-up; disabled.
    Ref<Camera> camThree;    ///< The walk-in; disabled.
    Ref<Camera> backdropCam; ///< Behind the closing panels, over all the others; disabled.
    MaterialRef fieldKit;
    MaterialRef batKit;
    MaterialRef batMat; ///< The striker's bat.
    /// Each has a body and a trail. The last two are empty for the bottles.
    ObjectTemplate deliveredBall;
    ObjectTemplate struckBall;
    ObjectTemplate thrownBall;
    Ref<SceneObject> ballTracker;

    // As above, but empty for the bottles.
    Ref<SceneObject> legWide;
    Ref<SceneObject> offWide;
    Ref<RunBetweenWickets> runners;
    Ref<PlayerLooks> nonStrikerLooks;
    Ref<PlayerLooks> runningCopyLooks; ///< Only when the player bats.

    /// From `BuildMatchWidgets`; it lasts as long as the stage.
    const MatchWidgets* widgets = nullptr;

    // From `BuildBowlerRig`.
    Ref<SceneObject> bowlingController; ///< Tagged "BowlerTag".
    Ref<SceneObject> bowlerRoot;        ///< Tagged "RunUpTag"; empty for the bottles.

    // From `BuildStrikerRig`.
    Ref<SceneObject> playerBat; ///< Hidden with the pads while the running copy celebrates.
    Ref<SceneObject> playerPads;
    Ref<SceneObject> computerBatsman; ///< The root that runs between the wickets.
    Ref<SceneObject> walkInFigure;
};

/// Every widget and panel, with the components that drive them.
MatchWidgets BuildMatchWidgets(const MatchStage& stage);
/// The bowling controller, the bowler, the pitch marker and the bowling plans.
void BuildBowlerRig(MatchStage& stage);
/// The touch input on the main camera; but for the bottles, also the striker, the line-up and the walk-in.
void BuildStrikerRig(MatchStage& stage);
/// The field plans, the fielders, the keeper and the field's zones. Not called for the bottles.
void BuildFieldRig(MatchStage& stage);

} // namespace dm::scenes
