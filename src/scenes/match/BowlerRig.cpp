/*
 * Assembles what bowls: a controller with its aim point, the markers for bowling plans and the
 * bowler himself. The kind of match picks the controller and which of the other parts are built.
 * The stage must already have its widgets, ball templates and ball tracker. In return it receives
 * the controller's object and the bowler's root, which the field rig needs afterwards.
 */
#include "art/Props.h"
#include "bowler/BowlerAnim.h"
#include "bowler/BowlerRunUpScript.h"
#include "bowler/BowlerScript.h"
#include "bowler/PitchMarker.h"
#include "bowling/DeliveryGuideScript.h"
#include "bowling/PlayerBowling.h"
#include "bowling/PlayerMiniGameBowling.h"
#include "match/Layers.h"
#include "match/PlayerLooks.h"
#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/render/Marker.h"
#include "platform/ui/Button.h"
#include "scenes/Player.h"
#include "scenes/match/FieldRig.h"
#include "scenes/match/MatchStage.h"
#include "scenes/match/MatchWidgets.h"

namespace dm::scenes {
namespace {

/// His body must be ready before his root puts him on his mark.
constexpr int kBodyStartOrder = -3;

/// Dark enough to show on a pale pitch even when a marker is faded.
constexpr Color kPlanColor = Color::Hex(0x1f62d8);

SwipeBowling& AddSwipeBowling(SceneObject& object, const MatchStage& stage) {
    // The two branches are different classes, so one is cast to the shared base to give the
    // expression a single type.
    SwipeBowling& controller = stage.kind == MatchKind::Bottles
                                   ? static_cast<SwipeBowling&>(object.Add<PlayerMiniGameBowling>())
                                   : object.Add<PlayerBowling>();
    controller.ReleaseIndicator = stage.widgets->releaseIndicator;
    controller.qualityZone = stage.widgets->qualityZone;
    controller.slowerBallZone = stage.widgets->slowerBallZone;
    return controller;
}

// Batting gets a bowler run by BowlerScript, the other kinds one controlled by swipes. The fields
// set below belong to the common base, so they are filled whichever was chosen.
BowlingController& BuildController(MatchStage& stage) {
    SceneObject& object = CreateObject("Bowling", "BowlerTag");
    BowlingController& controller = stage.kind == MatchKind::Batting
                                        ? static_cast<BowlingController&>(object.Add<BowlerScript>())
                                        : AddSwipeBowling(object, stage);
    controller.ballTemplate = stage.deliveredBall;
    // Starts as an empty object; BuildPitchMarker hangs the visible marker under it, so the marker
    // follows when the target moves.
    controller.ballPitchTarget = CreateObject("BallPitchTarget");
    controller.uiScript = stage.widgets->display;
    controller.fieldRadar = stage.widgets->radar;
    stage.bowlingController = object;
    return controller;
}

void BuildPitchMarker(SceneObject& aimPoint) {
    SceneObject& object = aimPoint.AddChild("PitchMarker", "PitchMarkerTag");
    object.Add<PitchMarker>().graphicImage = art::AddPitchMarker(object.AddChild("Graphic"));
}

/// Until a plan or a ball moves them, the markers lie on a pace bowler's areas for a right-hander.
void BuildPlanMarkers(DeliveryGuideScript& guide) {
    // The count is tied to kMarkers: a smaller one would stop this from compiling, while a larger
    // one would compile and leave the added markers without a spot of their own.
    constexpr std::array<Vec3, DeliveryGuideScript::kMarkers> kSpots{
        {{0.29F, 0, -6.02F}, {0.01F, 0, -9.1F}, {1.04F, 0, -9.1F}, {0.37F, 0, -1.05F}}};
    for (int i = 0; i < DeliveryGuideScript::kMarkers; ++i) {
        SceneObject& object = guide.Object().AddChild("PlanMarker");
        object.SetPosition(kSpots[i]).SetLocalScale({0.7F, 0.7F, 1});
        guide.markers[i] = art::AddPlanMarker(object);
        guide.markers[i]->color = kPlanColor;
    }
}

void BuildBowlingPlans(const MatchWidgets& widgets) {
    DeliveryGuideScript& guide = CreateObject("BowlingPlans", "BTMarkers").Add<DeliveryGuideScript>();
    BuildPlanMarkers(guide);
    guide.img = widgets.planPicture;
    guide.inSwing = widgets.planSprites.inSwing;
    guide.outSwing = widgets.planSprites.outSwing;
    guide.offSpin = widgets.planSprites.offSpin;
    guide.wristSpin = widgets.planSprites.wristSpin;
    guide.straight = widgets.planSprites.straight;
    guide.slow = widgets.planSprites.slow;
    widgets.planButton->OnPress(guide, &DeliveryGuideScript::StartShowPlan);
}

// Expects a player already built on the same object, since it takes over his hand-held balls and
// his animator.
BowlerAnim& AddBody(SceneObject& object, const Player& player) {
    object.Add<SoundSource>();
    BowlerAnim& body = object.Add<BowlerAnim>();
    body.SetStartOrder(kBodyStartOrder);
    body.bowlerCloseCollider =
        object.Add<Collider>().Capsule(0.75F, 3.6F, {0, 0.89F, 0.25F}).Zone(layers::kAnyBall);
    body.bowlerBallinHand = player.ballInRightHand;
    body.bowlerBallinLHand = player.ballInLeftHand;
    // The ball is let go when the animation says so, which keeps the release in step with the arm.
    // The handler refers to the body itself, so the body must exist for as long as the animator
    // can call it.
    player.animator->Load("bowler", {{"ReleaseDelivery", [&body] { body.ReleaseDelivery(); }}});
    return body;
}

// The root carries the run-up and the child the visible body, so the whole figure moves with the
// root. A yaw of 180 turns him towards negative z, where the striker's stumps are.
Ref<PlayerLooks> BuildBowler(MatchStage& stage) {
    SceneObject& root = CreateObject("BowlerRoot", "RunUpTag").SetEuler({0, 180, 0});
    BowlerRunUpScript& runUp = root.Add<BowlerRunUpScript>();
    runUp.bowlerCollider = root.Add<Collider>().Capsule(3.5F, 9).Zone(layers::kUnfielded);

    SceneObject& object = root.AddChild("Bowler", "BowlerAnimTag");
    const Player player =
        BuildPlayer(object, {.gear = art::Gear::Fielder, .kit = stage.fieldKit, .reaches = true});
    BowlerAnim& body = AddBody(object, player);
    // Reads the tracker and the thrown ball from the stage, so BuildBalls has to come first.
    EquipToField(body, stage);
    // The bowler breaks the stumps at his own end, z = 10; the keeper gets those at -10.
    EquipToBreakStumps(body, 10, "StumpIntTag");
    // The run-up shares the body's close collider, which exists only once AddBody has run.
    runUp.catchCollider = body.bowlerCloseCollider;
    stage.bowlerRoot = root;
    return player.looks;
}

} // namespace

void BuildBowlerRig(MatchStage& stage) {
    BowlingController& controller = BuildController(stage);
    BuildPitchMarker(*controller.ballPitchTarget);
    // Batting has a bowler but no plans, Bottles has plans but no bowler, and Bowling has both.
    // Without a bowler, bowlerRoot and bowlerLooks stay unset.
    if (stage.kind != MatchKind::Batting) BuildBowlingPlans(*stage.widgets);
    if (stage.kind != MatchKind::Bottles) controller.bowlerLooks = BuildBowler(stage);
}

} // namespace dm::scenes
