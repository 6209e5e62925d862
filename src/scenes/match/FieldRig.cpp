/*
 * Builds the fielding side: outfielders, the keeper, the gaps between them and the zones round the
 * pitch that watch the ball. A fielder is a root, which the field plans move, with a child that
 * has the body, animation and catching collider. FieldPlacings on the teams object keeps the
 * references. The balls, widgets, teams and bowler's root must be on the stage beforehand; the
 * bowler's own rig also uses the two equipping functions.
 */
#include "scenes/match/FieldRig.h"

#include "art/Props.h"
#include "bowler/BowlerRunUpScript.h"
#include "fielding/DestroyThrow.h"
#include "fielding/FieldPlacings.h"
#include "fielding/FielderMovement.h"
#include "fielding/Fielding.h"
#include "fielding/GapCover.h"
#include "fielding/KeeperFielding.h"
#include "fielding/PitchBackCover.h"
#include "fielding/PitchEdgeCover.h"
#include "fielding/PitchFrontCover.h"
#include "fielding/PitchTopCover.h"
#include "fielding/WicketKeeperScript.h"
#include "fielding/WickyMovementScript.h"
#include "match/Layers.h"
#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ReachTarget.h"
#include "platform/physics/Physics.h"
#include "scenes/Player.h"
#include "scenes/match/MatchStage.h"
#include "scenes/match/MatchWidgets.h"

namespace dm::scenes {
namespace {

/// Tall enough to reach the ground, a ball overhead and, lowered for a dive, a ball along the grass.
constexpr float kBodyCapsuleHeight = 3.6F;
constexpr float kBodyCapsuleRadius = 0.95F;
constexpr Vec3 kBodyCapsuleCentre{0, 0.95F, 0.35F};

// `meets` lists the layers that the zone notices; it stops nothing. The script is returned so that
// a caller can link it to others, or drop it if it works alone.
template <class Script>
Script& AddZone(std::string name, Vec3 centre, Vec3 size, LayerMask meets) {
    SceneObject& object = CreateObject(std::move(name)).SetPosition(centre);
    object.Add<Collider>().Box(size).Zone(meets);
    return object.Add<Script>();
}

/// The field plans place the root and size its capsule.
template <class Movement>
Movement& AddRoot(std::string name) {
    SceneObject& object = CreateObject(std::move(name));
    auto& movement = object.Add<Movement>();
    movement.fieldingCollider = object.Add<Collider>().Capsule(1, 2).Zone(layers::kUnfielded);
    return movement;
}

// Common to outfielders and keeper. What differs is passed in: the script, the gear and the balls
// that the capsule notices. The animation is loaded by the caller, because its events call methods
// of the particular script.
template <class Script>
Script& AddBody(SceneObject& object, const MatchStage& stage, art::Gear gear, LayerMask meets) {
    const Player player = BuildPlayer(object, {.gear = gear, .kit = stage.fieldKit, .reaches = true});
    AddSeeThrough(player);
    auto& body = object.Add<Script>();
    body.fielderCollider = object.Add<Collider>()
                               .Capsule(kBodyCapsuleRadius, kBodyCapsuleHeight, kBodyCapsuleCentre)
                               .Zone(meets);
    body.fielderBallinHand = player.ballInRightHand;
    EquipToField(body, stage);
    return body;
}

PlacedFielder& BuildOutfielder(const MatchStage& stage, int slot) {
    auto& root = AddRoot<FielderMovement>("Fielder" + std::to_string(slot));
    root.Object().SetTag("FielderTag");
    // Puts the root's capsule on a layer of its own, which the keeper's root does not get.
    root.fieldingCollider->OnLayer(layers::kFielder);
    SceneObject& object = root.Object().AddChild("Fielder");
    auto& body = AddBody<Fielding>(object, stage, art::Gear::Fielder, layers::kUnfielded);
    object.Get<Animator>()->Load("outfielder", {{"ReadyThrow", [&body] { body.ReadyThrow(); }}});
    return root;
}

PlacedFielder& BuildKeeper(const MatchStage& stage) {
    auto& root = AddRoot<WickyMovementScript>("WicketKeeper");
    SceneObject& object = root.Object().AddChild("Keeper");
    // Unlike an outfielder, he also notices a ball straight from the bowler, so his mask is
    // kAnyBall.
    auto& body = AddBody<KeeperFielding>(object, stage, art::Gear::Keeper, layers::kAnyBall);
    object.Get<Animator>()->Load("keeper");
    EquipToBreakStumps(body, -10, "StumpIntWTag");
    return root;
}

GapCover& BuildGap(std::size_t index) {
    SceneObject& object = CreateObject("gap" + std::to_string(index));
    // Looks for struck balls alone, so throws pass through without effect.
    object.Add<Collider>().Capsule(1, 2).Zone(layers::kStruck);
    return object.Add<GapCover>();
}

void BuildPitchZones(FieldPlacings& field, const MatchStage& stage) {
    // The edges cover x from 2 to 16 and from -2 to -16. The strip between them is split along z:
    // the top zone from 2 to 16, the front one from -3 to 2 and the back one from -13.5 to -11.5.
    // Heights run from -1 to 59, so high balls count too.
    field.pitchEdgeR = AddZone<PitchEdgeCover>("pitchEdgeR", {9, 29, -3}, {14, 60, 38}, layers::kUnfielded);
    field.pitchEdgeL = AddZone<PitchEdgeCover>("pitchEdgeL", {-9, 29, -3}, {14, 60, 38}, layers::kUnfielded);
    field.pitchEdgeT = AddZone<PitchTopCover>("pitchEdgeT", {0, 29, 9}, {4, 60, 14}, layers::kStruck);
    // Dereferences the bowler's root, so BuildBowlerRig must have run, and for a kind of match
    // that has a bowler.
    field.pitchEdgeT->nearestFielder1 = stage.bowlerRoot->Get<BowlerRunUpScript>();
    AddZone<PitchFrontCover>("PitchFront", {0, 29, -0.5F}, {4, 60, 5}, layers::kStruck);
    AddZone<PitchBackCover>("PitchBack", {0, 29, -12.5F}, {4, 60, 2}, layers::kUnfielded);
    // Just before the keeper's capsules, so that he never takes a ball that nobody played.
    AddZone<WicketKeeperScript>("UnplayedBall", {0, 9, -15.2F}, {40, 20, 2}, layers::kDelivered);
}

void BuildThrowEnd(const MatchStage& stage) {
    // Reaches from z = -14 to 14 and 4 to either side, so the stumps at both ends lie inside it.
    auto& throwEnd = AddZone<DestroyThrow>("ThrowEnd", {0, 14, 0}, {8, 30, 28}, layers::kThrown);
    throwEnd.Object().SetTag("ThrowDesTag");
    throwEnd.uiScript = stage.widgets->display;
}

} // namespace

void EquipToField(BallHandler& body, const MatchStage& stage) {
    SceneObject& tracker = *stage.ballTracker;
    // All bodies share one reach target on the tracker. The first call adds it; without the check
    // each further body would add another.
    if (!tracker.Get<ReachTarget>()) tracker.Add<ReachTarget>();
    body.interactionObject = tracker.Get<ReachTarget>();
    body.hitBall = stage.thrownBall;
}

void EquipToBreakStumps(BallHandler& body, float stumpsZ, std::string reachTag) {
    SceneObject& stumps = CreateObject("StumpsReach", std::move(reachTag)).SetPosition({0, 0.6F, stumpsZ});
    body.interactionStumpObject = stumps.Add<ReachTarget>();
    body.interactionStumpObject->arriveSeconds = 0.25F;
    body.interactionStumpObject->holdSeconds = 0.4F;

    // The stumps' zones report the kHand layer, so this collider starts switched off and cannot
    // break them until the hand is put to use.
    SceneObject& hand = body.Object().AddChild("inHandCollider");
    hand.SetLocalPosition(kUp).SetActive(false);
    hand.Add<Collider>().Sphere(0.1F).OnLayer(layers::kHand);
    hand.Add<Body>(Body::Motion::Carried);
    body.inHandCollider = hand;
    body.flickedBall = hand.AddChild("FlickedBall");
    art::AddBall(*body.flickedBall);
    // Has its own switch, so that turning the hand on does not show the ball as well.
    body.flickedBall->SetActive(false);
}

void BuildFieldRig(MatchStage& stage) {
    auto& field = stage.teams->Add<FieldPlacings>();
    for (int slot = 0; slot < kFielderSlots; ++slot) {
        // The slot number is also the index in `fielders`, so the keeper must be built at
        // kKeeperSlot and nowhere else.
        field.fielders[std::size_t(slot)] =
            slot == kKeeperSlot ? BuildKeeper(stage) : BuildOutfielder(stage, slot);
    }
    for (std::size_t index = 0; index < field.gaps.size(); ++index) field.gaps[index] = BuildGap(index);
    BuildPitchZones(field, stage);
    BuildThrowEnd(stage);
}

} // namespace dm::scenes
