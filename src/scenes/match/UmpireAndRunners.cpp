/*
 * Builds the umpire, who stands apart from the stage, and the batsmen who run. The non-striker is
 * a child of the running root, while the copy of the striker is an object of its own that the root
 * refers to. Their looks go into the stage for the line-up to collect later, and events in the
 * animations call back into the scene's scripts.
 */
#include "scenes/match/UmpireAndRunners.h"

#include "batting/HiddenBatsminAnimScript.h"
#include "batting/NonStrikeAnimScript.h"
#include "batting/RunBetweenWickets.h"
#include "fielding/PitchBackCover.h"
#include "match/Layers.h"
#include "match/PlayerLooks.h"
#include "match/UmpireAnimScript.h"
#include "match/UmpireScript.h"
#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Camera.h"
#include "scenes/Player.h"

namespace dm::scenes {
namespace {

constexpr Vec3 kRunningCopyWaits{0, 0, -9.3F};
/// The runners start before the bowler, whose first reset sends them to their lanes.
constexpr int kRunnersStartOrder = -1;

// Covers struck and thrown balls but not delivered ones, so an ordinary delivery passing the body
// does not set it off.
void AddDuckZone(SceneObject& body) {
    body.Add<Collider>().Capsule(0.6F, 2.2F, kUp).Zone(layers::kStruck | layers::kThrown);
}

/// The camera turns to look for a ball behind the striker when the non-striker calls him through.
void LookBack() {
    // Looked up when the animation event fires, not while building, so PitchBack may be created
    // after the non-striker. It must exist by then, as the result is used unchecked.
    FindByName("PitchBack")->Get<PitchBackCover>()->LookBackCam();
}

void BuildNonStriker(MatchStage& stage) {
    SceneObject& body = stage.runners->Object().AddChild("NSB", "NonStrikeBatTag");
    // No bat material is passed here, unlike for the running copy below.
    const Player player = BuildPlayer(body, {.gear = art::Gear::Batsman, .kit = stage.batKit});
    player.animator->Load("non_striker", {{"LookBackCam", LookBack}});
    body.Add<NonStrikeAnimScript>();
    AddDuckZone(body);
    AddSeeThrough(player);
    player.looks->batCarrier = player.animator;
    stage.nonStrikerLooks = player.looks;
}

void BuildRunningCopy(MatchStage& stage) {
    SceneObject& body = CreateObject("RunningCopy", "StrikeAniTag").SetPosition(kRunningCopyWaits);
    const Player player =
        BuildPlayer(body, {.gear = art::Gear::Batsman, .kit = stage.batKit, .bat = stage.batMat});
    player.animator->Load("running_striker");
    body.Add<HiddenBatsminAnimScript>().CamTwo = stage.camTwo;
    AddDuckZone(body);
    AddSeeThrough(player);
    player.looks->batCarrier = player.animator;
    stage.runningCopyLooks = player.looks;
    // The player's striker is later tied to the copy through this field, and the close-up takes
    // its subject from it.
    stage.runners->StrikeBatsmin = body;
}

} // namespace

void BuildUmpire() {
    SceneObject& root = CreateObject(UmpireScript::kObjectName).SetPosition(UmpireScript::kStartPos);
    root.Add<UmpireScript>();

    SceneObject& body = root.AddChild("UmpirePre", "UmpireTag");
    const art::Cricketer umpire = art::BuildCricketer(body, {.gear = art::Gear::Umpire});
    // Kept as a reference that the lambda copies, because the Reset event comes after this
    // function has ended.
    const Ref<UmpireAnimScript> signals = body.Add<UmpireAnimScript>();
    umpire.animator->Load("umpire", {{"Reset", [signals] { signals->Reset(); }}});
    AddDuckZone(body);
}

void BuildRunners(MatchStage& stage) {
    // The root must exist before BuildNonStriker hangs its figure on it. When the player bowls,
    // its striker stays unset until WireStriker.
    stage.runners = CreateObject("Runners", "OtherBatsmin").Add<RunBetweenWickets>();
    stage.runners->SetStartOrder(kRunnersStartOrder);
    BuildNonStriker(stage);
    if (stage.kind == MatchKind::Batting) BuildRunningCopy(stage);
}

} // namespace dm::scenes
