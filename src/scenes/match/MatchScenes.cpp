/*
 * Assembles a match scene by passing one MatchStage through a fixed chain of builders, which fill
 * in fields that later ones read. The referee and teams come first, then the cameras, ground and
 * balls, then the people, the widgets and the rigs for bowler, striker and field. Links that need
 * the results of several builders, such as the striker's and the screen transition's, are made at
 * the end. The stage is a local, so a component that needs one of its objects later must be given
 * its own reference.
 */
#include "scenes/match/MatchScenes.h"

#include "art/Cricketer.h"
#include "batting/RunBetweenWickets.h"
#include "match/CloseUpCamera.h"
#include "match/EventManager.h"
#include "match/NeutralScript.h"
#include "match/TransOffScript.h"
#include "platform/Platform.h"
#include "platform/animation/PropAnimator.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Camera.h"
#include "scenes/match/Balls.h"
#include "scenes/match/Bottles.h"
#include "scenes/match/Ground.h"
#include "scenes/match/MatchWidgets.h"
#include "scenes/match/UmpireAndRunners.h"
#include "state/Teams.h"

namespace dm::scenes {
namespace {

struct View {
    Vec3 position;
    Vec3 euler;
    float fieldOfView;
};

// The bowling swipe is measured through its camera, so those two views are part of the controls.
constexpr View kBattingView{{0.09F, 1.49F, -12.45F}, {9.02F, 1.668F, 0}, 62};
constexpr View kBowlingView{{0.32F, 6.5F, 16.6F}, {16.48F, 180, -0.008F}, 16};
// The bowling view moved back by half a unit, z 17.1 against 16.6, with the same angle and lens.
constexpr View kBottlesView{{0.32F, 6.5F, 17.1F}, {16.48F, 180, -0.008F}, 16};
constexpr View kCloseUpView{{0, 1.5F, -4}, {0, 180, 0}, 40};
constexpr View kWalkInView{{17.6F, 1.5F, 45}, {3.5F, 15, 0}, 35};

/// Seconds into the transition at which it covers the screen, and at which it has passed.
constexpr float kScreenCovered = 0.5F;
constexpr float kTransitionOver = 1;

Camera& AddCamera(SceneObject& object, const View& view, int priority) {
    Camera& camera = object.SetPosition(view.position).SetEuler(view.euler).Add<Camera>();
    camera.fieldOfView = view.fieldOfView;
    camera.priority = priority;
    // Priority 0 is given to the main camera alone, so the other three start disabled.
    camera.SetEnabled(priority == 0);
    return camera;
}

const View& MainView(MatchKind kind) {
    if (kind == MatchKind::Batting) return kBattingView;
    return kind == MatchKind::Bowling ? kBowlingView : kBottlesView;
}

void BuildCameras(MatchStage& stage) {
    stage.mainCam = AddCamera(CreateObject("MainCam", "MainCamera"), MainView(stage.kind), 0);
    stage.mainCam->Object().Add<SoundSource>();
    stage.camTwo = AddCamera(CreateObject("CamTwo"), kCloseUpView, 1);
    stage.camThree = AddCamera(CreateObject("CamThree"), kWalkInView, 2);
    stage.backdropCam = AddCamera(CreateObject("BackdropCam"), kBattingView, 3);
    stage.referee->MainCam = stage.mainCam;
    stage.referee->CamTwo = stage.camTwo;
}

// Has to run before BuildCameras, which stores the main and close-up cameras in the referee.
void BuildRefereeAndTeams(MatchStage& stage) {
    SceneObject& referee = CreateObject("Referee", EventManager::kTag);
    stage.referee = referee.Add<EventManager>();
    referee.Add<NeutralScript>();

    stage.teams = CreateObject("Teams", "TeamsTag");
    Teams& teams = stage.teams->Add<Teams>();
    teams.fieldKit = stage.fieldKit = art::MakeKitMaterial();
    // The chained assignment gives Teams and the stage the same material, and the batsmen are
    // later built with the stage's one.
    teams.batKit = stage.batKit = art::MakeKitMaterial();
    stage.batMat = art::MakeBatMaterial();
}

// Comes last because it copies the panels from the referee, which the widgets' builder has wired,
// and the walk-in figure that BuildStrikerRig leaves in the stage. For the bottles that figure is
// empty.
void WireTransition(const MatchStage& stage) {
    const EventManager& referee = *stage.referee;
    TransOffScript& transition = referee.Object().Add<TransOffScript>();
    transition.TransAnimComp = referee.TransAnimComp;
    transition.LogoAnimComp = referee.LogoAnimComp;
    transition.TransPanel = referee.TransPanel;
    transition.MainCam = stage.mainCam;
    transition.CamTwo = stage.camTwo;
    transition.CamThree = stage.camThree;
    transition.CSBatsmin = stage.walkInFigure;

    // Both callbacks hold a copy of this reference, since they fire long after this function has
    // returned: ResetCams at 0.5 s, behind the covered screen, and TransOff at 1 s.
    const Ref<TransOffScript> handler = transition;
    referee.TransAnimComp->events = {{kScreenCovered, [handler] { handler->ResetCams(); }},
                                     {kTransitionOver, [handler] { handler->TransOff(); }}};
}

void WireStriker(const MatchStage& stage) {
    RunBetweenWickets& runners = *stage.runners;
    // When the player bats, BuildRunners has already put the running copy here. The computer's
    // batsman is built after the runners, so he is linked now, before the close-up reads its
    // subject below.
    if (stage.kind == MatchKind::Bowling) runners.StrikeBatsmin = stage.computerBatsman;
    runners.playerBat = stage.playerBat;
    runners.playerPads = stage.playerPads;

    CloseUpCamera& closeUp = stage.camTwo->Object().Add<CloseUpCamera>();
    closeUp.camera = stage.camTwo;
    closeUp.subject = runners.StrikeBatsmin;
}

} // namespace

void BuildMatchScene(MatchKind kind) {
    const bool withPeople = kind != MatchKind::Bottles;
    MatchStage stage{.kind = kind};
    BuildRefereeAndTeams(stage);
    BuildCameras(stage);
    BuildGround();
    BuildBalls(stage);
    if (withPeople) {
        BuildCreases(stage);
        BuildUmpire();
        BuildRunners(stage);
    } else {
        BuildBottles();
    }

    // This local must live until the last builder is done, because the stage keeps a bare pointer
    // to it.
    const MatchWidgets widgets = BuildMatchWidgets(stage);
    stage.widgets = &widgets;
    BuildBowlerRig(stage);
    BuildStrikerRig(stage);
    if (withPeople) {
        BuildFieldRig(stage);
        WireStriker(stage);
    }
    WireTransition(stage);
}

} // namespace dm::scenes
