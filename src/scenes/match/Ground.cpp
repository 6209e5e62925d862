/*
 * Lays out the fixed parts of the playing area. BuildGround makes the stadium, the boundary show,
 * the surfaces and the outer limits; BuildCreases adds the stumps and the zones that judge a
 * delivery. Solid colliders stop things, while zones just report the layers they are given to the
 * script beside them. BuildRing makes a closed circle of such zones and leaves the script to its
 * caller, as the bottle game needs another one than the outer wall.
 */
#include "scenes/match/Ground.h"

#include "art/Props.h"
#include "art/Venue.h"
#include "match/BaseKillBox.h"
#include "match/DestoyBall.h"
#include "match/FlameOnScript.h"
#include "match/GroundCollider.h"
#include "match/Layers.h"
#include "match/NoWidesScript.h"
#include "match/NonStrikeWickets.h"
#include "match/Pitch.h"
#include "match/PitchBounce.h"
#include "match/PitchSwingScript.h"
#include "match/SoCloseColliderScript.h"
#include "match/SpriteAnimations.h"
#include "match/WicketsScript.h"
#include "match/WideHighScript.h"
#include "menus/StadiumScript.h"
#include "platform/Platform.h"
#include "platform/animation/PropAnimator.h"
#include "state/GameManager.h"

namespace dm::scenes {
namespace {

/// The solid ground lies a little below the drawn one, so that a resting ball is low enough to count as
/// stopped.
constexpr float kGroundLevel = -0.015F;
constexpr float kOuterWallRadius = 86;
constexpr float kStumpsZ = 10;
/// The pitch starts before the bowling controllers, which read its pace.
constexpr int kPitchStartOrder = -4;

SceneObject& CreateZone(const char* name, Vec3 centre, Vec3 size, LayerMask reports) {
    SceneObject& zone = CreateObject(name).SetPosition(centre);
    zone.Add<Collider>().Box(size).Zone(reports);
    return zone;
}

void BuildStadium() {
    // The venue is read once, here, so it must be chosen before the ground is built.
    const art::Venue venue = art::BuildVenue(GameManager::Instance().venue);
    StadiumScript& stadium = CreateObject("Stadium").Add<StadiumScript>();
    stadium.stadiumTexture = venue.stadium;
    stadium.grass = venue.grass;
    stadium.boundryRope = venue.ropes[0];
    stadium.boundryRopeB = venue.ropes[1];
    stadium.boundryRopeC = venue.ropes[2];
}

void BuildFlame(Vec3 position) {
    SceneObject& flame = CreateObject("Flame").SetPosition(position);
    PropAnimator& animator = flame.Add<PropAnimator>();
    animator.parameter = "FlameOn";
    animator.onSeconds = art::kFlameSeconds;
    // Zero makes the flame go out at once, where lighting it takes the length of its animation.
    animator.offSeconds = 0;
    animator.show = art::AddFlame(flame);
    flame.Add<FlameOnScript>().BoundryAnimComp = animator;
}

void BuildBoundaryShow() {
    SceneObject& show = CreateObject("BoundaryShow");
    SceneObject& lights = show.AddChild("BoundaryLights");
    art::AddBoundaryLights(lights);
    lights.SetActive(false);
    // The script sits on the parent, which stays active while the lights below it are switched
    // off.
    show.Add<SpriteAnimations>().BoundrySprite = lights;

    constexpr float kFlameRadius = 78;
    // Each bearing is used to the right and to the left, so 90 gives flames at x = 78 and -78. A
    // bearing of 0 or 180 would put two flames in one place.
    for (const float bearing : {7.F, 17.F, 50.F, 90.F, 130.F, 163.F, 173.F}) {
        BuildFlame(FromYaw(bearing) * kForward * kFlameRadius);
        BuildFlame(FromYaw(-bearing) * kForward * kFlameRadius);
    }
}

void BuildSurfaces() {
    constexpr LayerMask kStopped = layers::kAnyBall | layers::kBottle;
    SceneObject& outfield = CreateObject("Outfield", "GroundTag").SetPosition(kUp * kGroundLevel);
    outfield.Add<Collider>().Plane().Solid(kStopped, 0.35F, 0.55F);
    outfield.Add<GroundCollider>();

    // Lies level with the outfield, so a ball meets no step at the edge of the pitch. Its own tag
    // and script tell a bounce here from one on the grass.
    SceneObject& pitch = CreateObject("PitchSurface", "PitchBounceTag").SetPosition(kUp * kGroundLevel);
    pitch.Add<Collider>().Patch(3.66F, 23).Solid(kStopped, 0.9F, 0.4F);
    pitch.Add<PitchBounce>();
}

void BuildPitchZones() {
    // The top of the zone is at y = 0.01, just above the solid ground at -0.015, so a ball must
    // come down to the pitch to touch it. Along the pitch it runs from z = -12 to 10.
    SceneObject& pitch = CreateZone("PitchZone", {0, -0.24F, -1}, {6, 0.5F, 22}, layers::kDelivered);
    pitch.SetTag("PitchColliderTag");
    pitch.Add<Pitch>().SetStartOrder(kPitchStartOrder);
    CreateZone("SwingZone", {0, 2, -8}, {6, 6, 5}, layers::kDelivered).Add<PitchSwingScript>();
}

void BuildLimits() {
    for (const Ref<SceneObject>& piece : BuildRing("OuterWall", kOuterWallRadius, layers::kAnyBall)) {
        piece->Add<DestoyBall>();
    }
    // Lies wholly below the ground, from y = -12 to -2, and ends a ball that has somehow fallen
    // through.
    CreateZone("KillBox", {0, -7, -40}, {400, 10, 400}, layers::kAnyBall).Add<BaseKillBox>();
}

SceneObject& CreateStumps(const char* name, float z) {
    SceneObject& stumps = CreateObject(name).SetPosition(kForward * z);
    // Stands on the ground to a height of 0.72. It reports hands as well as balls, so a fielder
    // can break the stumps with the collider from EquipToBreakStumps.
    stumps.Add<Collider>().Box({0.23F, 0.72F, 0.04F}, kUp * 0.36F).Zone(layers::kAnyBall | layers::kHand);
    stumps.Add<SoundSource>();

    PropAnimator& animator = stumps.Add<PropAnimator>();
    animator.parameter = "BowledState";
    animator.onSeconds = art::kStumpsFallSeconds;
    animator.offSeconds = 0;
    animator.show = art::AddStumps(stumps);
    return stumps;
}

/// The touch input moves it to suit the striker's hand.
SceneObject& CreateSideWide(const char* name, Vec3 position, float width) {
    SceneObject& wide = CreateObject(name).SetPosition(position);
    // The box is 2.3 behind its object, which brings both wides close to the striker's stumps: z =
    // -9.82 for leg and -10.19 for off. Moving the object keeps that distance.
    wide.Add<Collider>().Box({width, 8, 0.1F}, {0, 3, -2.3F}).Zone(layers::kDelivered);
    wide.Add<WideScript>();
    return wide;
}

void BuildWideZones(MatchStage& stage) {
    // A googly's good area lies outside leg stump, and from over the wicket the ball is angled further that
    // way than it turns back: it passes up to 0.95 m wide. A broader zone would punish a well-placed ball.
    stage.legWide = CreateSideWide("LegWide", {-1.71F, 0, -7.52F}, 1.3F);
    stage.offWide = CreateSideWide("OffWide", {2.34F, 0, -7.89F}, 1.7F);
    CreateZone("HighWide", {0, 6.05F, -9.1F}, {12, 8, 0.1F}, layers::kDelivered).Add<WideHighScript>();
    // A delivery travels towards negative z, so it reaches this box at -9.3 before the side wides.
    // It spans 0.55 to either side and a height of 1.9, below the high wide, which starts at 2.05.
    CreateZone("NoWides", {0, 0.95F, -9.3F}, {1.1F, 1.9F, 0.1F}, layers::kDelivered).Add<NoWidesScript>();
}

void BuildNearMissZones() {
    // The zones cover 0.2 to 0.4 from the middle, while the stumps end at 0.115. They start clear
    // of the stumps, so a ball that hits the wicket squarely does not count as a near miss.
    for (const float x : {-0.3F, 0.3F}) {
        SceneObject& zone =
            CreateZone("NearMiss", {x, 0.45F, -kStumpsZ}, {0.2F, 0.9F, 0.04F}, layers::kDelivered);
        zone.Add<SoundSource>();
        zone.Add<SoCloseColliderScript>();
    }
}

} // namespace

void BuildGround() {
    BuildStadium();
    BuildBoundaryShow();
    BuildSurfaces();
    BuildPitchZones();
    BuildLimits();
}

void BuildCreases(MatchStage& stage) {
    CreateStumps("StrikersStumps", -kStumpsZ).Add<WicketsScript>();
    CreateStumps("BowlersStumps", kStumpsZ).Add<NonStrikeWickets>();
    BuildWideZones(stage);
    BuildNearMissZones();
}

// The pieces stand 15 degrees apart, each turned to face outwards, with the inner face at
// `innerRadius`. They are returned so that the caller can add its own script to each.
std::vector<Ref<SceneObject>> BuildRing(const char* name, float innerRadius, LayerMask reports) {
    constexpr int kPieces = 24;
    constexpr float kHeight = 200;
    constexpr float kThickness = 4;
    // Wide enough for neighbours to meet at the outer face too.
    const float width = 2 * (innerRadius + kThickness) * std::tan(kPi / kPieces);

    std::vector<Ref<SceneObject>> pieces;
    for (int piece = 0; piece < kPieces; ++piece) {
        const Quat facing = FromYaw(360.F * float(piece) / kPieces);
        // Half the height less 1 sinks the foot to y = -1, so no ball slips under; the top is at
        // 199.
        const Vec3 centre = facing * Vec3{0, kHeight / 2 - 1, innerRadius + kThickness / 2};
        pieces.emplace_back(
            CreateZone(name, centre, {width, kHeight, kThickness}, reports).SetRotation(facing));
    }
    return pieces;
}

} // namespace dm::scenes
