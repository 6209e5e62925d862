/*
 * Builds the player's touch input on the main camera and, unless the match is against bottles,
 * everyone who bats at the striker's end. When the player bats, the striker is a figure with a
 * separate bat and pads driven by its animator, and a running copy made earlier is tied to it.
 * When the player bowls, a computer batsman gets colliders for pads, body and two bats, which his
 * mind and his animation script share. The line-up then collects the looks of striker, non-striker
 * and walk-in figure. The balls, runners, cameras and widgets must already be in the stage.
 */
#include "batting/Bat.h"
#include "batting/BatManager.h"
#include "batting/Batsmin.h"
#include "batting/CutSceneBatAnimScript.h"
#include "batting/CutSceneBatMoveScript.h"
#include "batting/FollowLens.h"
#include "batting/PadColliderScript.h"
#include "batting/PadsControlScript.h"
#include "batting/RunBetweenWickets.h"
#include "batting/SettingOff.h"
#include "batting/ShotAnimationsAll.h"
#include "batting/StrikerFigure.h"
#include "batting/StrokeFitter.h"
#include "batting/SwipeTrail.h"
#include "batting/TouchInput.h"
#include "bowling/AiBat.h"
#include "bowling/AiBatShots.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/BatsminAI.h"
#include "bowling/SwingTargetScript.h"
#include "bowling/TouchBowlingScript.h"
#include "match/BBWscript.h"
#include "match/BallTrackerScript.h"
#include "match/Layers.h"
#include "match/PlayerLooks.h"
#include "match/SeeThrough.h"
#include "platform/animation/AimSolver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Figure.h"
#include "platform/render/Trail.h"
#include "platform/scene/Camera.h"
#include "scenes/Player.h"
#include "scenes/match/MatchStage.h"
#include "scenes/match/MatchWidgets.h"

namespace dm::scenes {
namespace {

/// The controllers set the speed bar up in their own start calls.
constexpr int kBowlingInputStartOrder = -2;

// Both input scripts pass through here as a FollowCamera. For the bottles the two wide zones are
// empty references.
void WireCamera(FollowCamera& camera, const MatchStage& stage) {
    camera.cam = stage.mainCam;
    camera.legWide = stage.legWide;
    camera.offWide = stage.offWide;
}

void AddBattingInput(const MatchStage& stage) {
    TouchInput& input = stage.mainCam->Object().Add<TouchInput>();
    WireCamera(input, stage);
    input.hitBall = stage.struckBall;
    input.timingSlider = stage.widgets->timingSlider;
    input.timingSliderGO = stage.widgets->timingSliderGO;
    input.powerButton = stage.widgets->powerOnLook;
    input.powerElectric = stage.widgets->powerElectric;

    // The lens sits on the camera's object beside the input it follows, and takes its ball tracker
    // from the object that the stage already holds.
    FollowLens& lens = input.Object().Add<FollowLens>();
    lens.follower = input;
    lens.tracker = stage.ballTracker->Get<BallTrackerScript>();
}

void AddBowlingInput(const MatchStage& stage) {
    TouchBowlingScript& input = stage.mainCam->Object().Add<TouchBowlingScript>();
    WireCamera(input, stage);
    input.SetStartOrder(kBowlingInputStartOrder);
    input.speedSlider = stage.widgets->speedSlider;
    input.powerBar = stage.widgets->powerBar;
    input.pace = stage.widgets->pace;
    input.med = stage.widgets->med;
    input.spin = stage.widgets->spin;
}

/// The trail hangs a few metres before the camera, so a narrow lens needs a narrow one.
void BuildFingerTrail(const Camera& camera) {
    SceneObject& object = CreateObject("FingerTrail");
    object.Add<SwipeTrail>();
    Trail& trail = object.Add<Trail>();
    // The width scales with the field of view: the batting lens of 62 gives 0.093, the bowling
    // lens of 16 gives 0.024.
    trail.width = 0.0015F * camera.fieldOfView;
    trail.seconds = 0.22F;
    trail.opacity = 0.75F;
}

// Shared by the player's bat and by both colliders of the computer's bats, so a change here alters
// how the ball meets all of them.
Collider& MakeWillow(Collider& collider) {
    return collider.Solid(layers::kDelivered, 0.2F, 0.3F);
}

// Returns the collider so that the caller can keep it; the script is added to the same object.
Collider& AddPad(SceneObject& object, float radius, Vec3 center) {
    object.Add<PadColliderScript>();
    return object.Add<Collider>().Capsule(radius, 0.8F, center).Solid(layers::kDelivered, 0.1F, 0.6F);
}

/// A batsman whose strokes are drawn to meet `ball`.
Player BuildStrokePlayer(SceneObject& object, SceneObject& ball, const MatchStage& stage) {
    Player player = BuildPlayer(
        object, {.gear = art::Gear::Batsman, .kit = stage.batKit, .bat = stage.batMat, .aims = true});
    player.aim->target = ball;
    StrokeFitter& fitter = object.Add<StrokeFitter>();
    fitter.solver = player.aim;
    fitter.camera = stage.mainCam;
    // The fitter goes to the front of the list, ahead of the adjusters that BuildPlayer put there,
    // because it works on the solver's aim for this stroke. Adjusters appended later come after
    // both.
    player.figure->adjusters.insert(player.figure->adjusters.begin(), fitter);
    return player;
}

// The outer object is what the stage keeps, so hiding it hides the bat below it. The bat's scripts
// sit on the tagged child.
ShotAnimationsAll& BuildPlayersBat(MatchStage& stage, Animator& animator) {
    stage.playerBat = CreateObject("PlayerBat");
    SceneObject& object = stage.playerBat->AddChild("Bat", "ShotAnimTag");
    object.Add<SoundSource>();
    Bat& bat = object.Add<Bat>();
    bat.batcollider = MakeWillow(object.Add<Collider>().Box(Bat::kBladeSize, ShotAnimationsAll::kBatMiddle));
    // The blade starts switched off, and the collider has to be assigned before this call. The
    // events in the striker's animations turn it on and off again.
    bat.ColliderOFF();
    // The lambdas refer to the Bat component itself, which lives on its object, so they remain
    // valid once this function has returned.
    animator.Load("striker", {{"ColliderOn", [&bat] { bat.ColliderOn(); }},
                              {"ColliderOFF", [&bat] { bat.ColliderOFF(); }}});
    ShotAnimationsAll& shots = object.Add<ShotAnimationsAll>();
    shots.AnimComp = animator;
    return shots;
}

void BuildPlayersPads(MatchStage& stage, Animator& animator) {
    stage.playerPads = CreateObject("PlayerPads");
    SceneObject& object = stage.playerPads->AddChild("Pads", "PadsTag");
    PadsControlScript& pads = object.Add<PadsControlScript>();
    // The pads are driven by the same animator as the figure and the bat, which keeps the three on
    // one set of animations.
    pads.AnimComp = animator;
    pads.padCollider = AddPad(object, 0.11F, {-0.25F, 0.4F, 0.1F});
}

// Gives the running copy an adjuster that knows the striker's figure. The copy must already have
// its own Figure, which is fetched and extended here.
void AddSettingOff(SceneObject& runningCopy, Figure& striker) {
    SettingOff& settingOff = runningCopy.Add<SettingOff>();
    settingOff.striker = striker;
    runningCopy.Get<Figure>()->adjusters.emplace_back(settingOff);
}

// Relies on BuildRunners having run: the running copy is taken from the runners' StrikeBatsmin.
// The strokes aim at a separate target object, not at the ball.
Ref<PlayerLooks> BuildPlayersBatsman(MatchStage& stage) {
    SceneObject& object = CreateObject("Striker");
    StrikerFigure& striker = object.Add<StrikerFigure>();
    const Player player = BuildStrokePlayer(object, CreateObject("ShotTarget"), stage);
    // The aim is switched on here for the player's striker. The computer's batsman gets no such
    // call; his aim is handed to his animation script instead.
    player.aim->SetEnabled(true);
    striker.camera = stage.mainCam;
    // Appended, so this adjuster comes after the stroke fitter and those from BuildPlayer.
    player.figure->adjusters.emplace_back(striker);
    striker.figure = player.figure;
    striker.aim = player.aim;
    striker.renderers = player.renderers;
    AddSeeThrough(player).isInTheWay = [&striker] { return striker.ShouldFade(); };
    AddSettingOff(*stage.runners->StrikeBatsmin, *player.figure);
    striker.bat = BuildPlayersBat(stage, *player.animator);
    BuildPlayersPads(stage, *player.animator);
    return player.looks;
}

// One bat's object with its two colliders, carried back so that the mind and the animation script
// can be given the same parts.
struct ComputersBat {
    Ref<SceneObject> object;
    Ref<Collider> handle;
    Ref<Collider> blade;
};

ComputersBat BuildComputersBat(SceneObject& base, SceneObject& swingTarget, bool leftHanded) {
    SceneObject& object =
        leftHanded ? base.AddChild("LHbat", "ShotAnimTagLeft") : base.AddChild("RHbat", "ShotAnimTag");
    object.Add<SoundSource>();
    AiBatShots& shots = object.Add<AiBatShots>();
    shots.swingTarget = swingTarget.Get<SwingTargetScript>();
    shots.restPosition = {leftHanded ? 0.3F : -0.3F, 3.5F, 0}; // above any ball that he leaves
    Collider& handle = MakeWillow(object.Add<Collider>().Capsule(0.03F, 0.2F, {0, -0.06F, -0.03F}));
    Collider& blade = MakeWillow(object.Add<Collider>().Box(AiBat::kBladeSize, AiBat::kBladeCenter));
    AiBat& bat = object.Add<AiBat>();
    // The object carries two colliders, so the script is told which is the blade and which the
    // handle.
    bat.batcollider = blade;
    bat.handle = handle;
    // The right-handed bat starts active and the left-handed one inactive, so just one can meet
    // the ball at first.
    object.SetLocalPosition(shots.restPosition).SetActive(!leftHanded);
    return {object, handle, blade};
}

BatsminAI& BuildComputersMind(const MatchStage& stage) {
    SceneObject& object = CreateObject("BatsminAI", "BatAI");
    object.Add<SoundSource>();
    BatsminAI& mind = object.Add<BatsminAI>();
    // A zone for delivered balls in front of the batsman: a depth of 7 about z -5.5 runs from -2
    // to -9, ending just short of his stance at -9.29.
    mind.AICollider = object.Add<Collider>().Box({8, 8, 7}, {0, 3, -5.5F}).Zone(layers::kDelivered);
    mind.powerRing = stage.widgets->slogRing;
    mind.powerElectric = stage.widgets->slogImage;
    mind.hitBall = stage.struckBall;
    return mind;
}

// The colliders hang on the root, not on the animated model, so they move with the root and ignore
// the figure's pose.
void AddComputersColliders(SceneObject& base, SceneObject& swingTarget, BatsminAI& mind,
                           AiBatsminAnimationScript& animation) {
    mind.lPadCollider = AddPad(base.AddChild("FrontPad"), 0.12F, {-0.01F, 0.4F, 0.3F});
    mind.rPadCollider = AddPad(base.AddChild("BackPad"), 0.12F, {-0.01F, 0.4F, -0.15F});
    SceneObject& body = base.AddChild("Body");
    body.Add<BBWscript>();
    // The body is a zone, whereas the pads are solid.
    mind.body = body.Add<Collider>().Capsule(0.17F, 0.9F, {-0.25F, 1.35F, 0}).Zone(layers::kDelivered);
    // Copies the three references, so it must stay below the lines that set them.
    animation.legSideColliders = {mind.lPadCollider, mind.rPadCollider, mind.body};

    const ComputersBat right = BuildComputersBat(base, swingTarget, false);
    const ComputersBat left = BuildComputersBat(base, swingTarget, true);
    mind.rHandle = right.handle;
    mind.rBlade = right.blade;
    mind.lHandle = left.handle;
    mind.lBlade = left.blade;
    animation.RHbat = right.object;
    animation.LHbat = left.object;
}

Ref<PlayerLooks> BuildComputersBatsman(MatchStage& stage) {
    // Made first, since the stroke solver aims at this object and both bats fetch its script.
    SceneObject& swingTarget = CreateObject("SwingTarget", "SwingTrackerTag").SetPosition({0, 0.5F, 1});
    swingTarget.Add<SwingTargetScript>();
    SceneObject& base = CreateObject("ComputerBatsman").SetPosition({-0.055F, 0, -9.29F});
    // The running copy carries the same tag, but it is built only when the player bats and this
    // figure only when he bowls, so a scene never has both.
    SceneObject& model = base.AddChild("Model", "StrikeAniTag");
    const Player player = BuildStrokePlayer(model.AddChild("Figure"), swingTarget, stage);
    player.animator->Load("computer_batsman");

    AiBatsminAnimationScript& animation = model.Add<AiBatsminAnimationScript>();
    animation.AnimComp = player.animator;
    animation.aimIK = player.aim;
    animation.headsup = stage.widgets->headsup;
    AddComputersColliders(base, swingTarget, BuildComputersMind(stage), animation);
    // WireStriker later gives this root to the runners as their striker.
    stage.computerBatsman = base;
    return player.looks;
}

Ref<PlayerLooks> BuildWalkIn(MatchStage& stage) {
    SceneObject& root = CreateObject("WalkIn").SetEuler({0, 200.6F, 0});
    // The script is added first because it supplies the starting position.
    root.SetPosition(root.Add<CutSceneBatMoveScript>().startPos);
    SceneObject& model = root.AddChild("CutSceneBatsmin");
    model.Add<CutSceneBatAnimScript>();
    const Player player =
        BuildPlayer(model, {.gear = art::Gear::Batsman, .kit = stage.batKit, .bat = stage.batMat});
    player.animator->Load("walk_in");
    // The bat follows the figure's own animator here, as there is no separate bat object for this
    // figure.
    player.looks->batCarrier = player.animator;
    stage.walkInFigure = root;
    return player.looks;
}

void BuildLineUp(MatchStage& stage) {
    SceneObject& object = CreateObject("LineUp", "BatsminTag");
    Batsmin& lineUp = object.Add<Batsmin>();
    object.Add<BatManager>().batMat = stage.batMat;
    if (stage.kind == MatchKind::Batting) {
        // Two sets of looks stand for one batsman, the striker and the copy that runs for him, so
        // both must be in the list to be dressed alike. The copy's looks come from BuildRunners.
        lineUp.strikerLooks = {BuildPlayersBatsman(stage), stage.runningCopyLooks};
    } else {
        lineUp.strikerLooks = {BuildComputersBatsman(stage)};
    }
    lineUp.nonStrikerLooks = stage.nonStrikerLooks;
    lineUp.walkInLooks = BuildWalkIn(stage);
    lineUp.CSBatsmin = stage.walkInFigure;
    lineUp.CamTwo = stage.camTwo;
    lineUp.CamThree = stage.camThree;
    lineUp.uiScript = stage.widgets->display;
}

} // namespace

void BuildStrikerRig(MatchStage& stage) {
    // The bottles fall on the bowling side of this choice. They then skip the line-up, which
    // leaves the walk-in figure empty.
    stage.kind == MatchKind::Batting ? AddBattingInput(stage) : AddBowlingInput(stage);
    BuildFingerTrail(*stage.mainCam);
    if (stage.kind != MatchKind::Bottles) BuildLineUp(stage);
}

} // namespace dm::scenes
