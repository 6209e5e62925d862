/*
 * Sets up the bowling game at bottles: a stand with a row of them, a net behind and beside it, and
 * a ring that notices the ball. Layers share out the work, as the stand stops ball and bottles,
 * the net bottles alone, and the ring reports the delivered ball without stopping it.
 */
#include "scenes/match/Bottles.h"

#include "art/Props.h"
#include "bowling/BottleScript.h"
#include "fielding/WicketKeeperScript.h"
#include "match/Layers.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "scenes/match/Ground.h"

namespace dm::scenes {
namespace {

constexpr Vec3 kStandCentre{0, 0.2F, -10};
constexpr Vec3 kStandSize{1.6F, 0.4F, 0.2F};
constexpr int kBottlesEachSide = 3;
/// Bottles must not touch, since a contact between two of them scores.
constexpr float kSpacing = 0.18F;
constexpr float kBottleRadius = 0.04F;
constexpr float kBottleHeight = 0.3F;
constexpr float kBottleMass = 0.4F;
/// Just behind the stand.
constexpr float kRingRadius = 10.3F;
constexpr LayerMask kStopped = layers::kDelivered | layers::kBottle;

void BuildBottle(float x) {
    SceneObject& object = CreateObject("Bottle", "BottleTag");
    // The stand's height serves as the level of its top, which holds because its centre lies at
    // half that height. A bottle's middle is then at 0.4 + 0.15 = 0.55.
    object.SetPosition({x, kStandSize.y + kBottleHeight / 2, kStandCentre.z});
    art::AddBottle(object);

    BottleScript& bottle = object.Add<BottleScript>();
    bottle.bottleCollider = object.Add<Collider>()
                                .Cylinder(kBottleRadius, kBottleHeight)
                                .Solid(kStopped, 0.3F, 0)
                                .OnLayer(layers::kBottle);
    bottle.bottleRB = object.Add<Body>(Body::Motion::Tumbling);
    bottle.bottleRB->mass = kBottleMass;
    bottle.source = object.Add<SoundSource>();
}

/// It catches the flying bottles, with walls too thick for a fast one to pass between two steps.
void BuildNet() {
    SceneObject& net = CreateObject("Net").SetPosition({0, 0, -11});
    art::AddNet(net);
    // The back wall begins at z = -11 and the side walls at x = 1.5 and -1.5; they overlap the
    // back wall's ends, so the corners have no gap.
    for (const Vec3 centre : {Vec3{0, 1.05F, -1.5F}, Vec3{3.1F, 1.05F, -0.3F}, Vec3{-3.1F, 1.05F, -0.3F}}) {
        net.AddChild("Wall").Add<Collider>().Box({3.2F, 2.1F, 3}, centre).Solid(layers::kBottle, 0, 1);
    }
}

} // namespace

void BuildBottles() {
    SceneObject& stand = CreateObject("BottleStand").SetPosition(kStandCentre);
    stand.Add<Collider>().Box(kStandSize).Solid(kStopped, 0.2F, 0.4F);
    art::AddBottleStand(stand);
    // Places -3 to 3 put the middles at x = -0.54 to 0.54, with 0.1 clear between neighbours of
    // radius 0.04.
    for (int place = -kBottlesEachSide; place <= kBottlesEachSide; ++place)
        BuildBottle(kSpacing * float(place));

    BuildNet();
    // These get no collider or script here, unlike the stumps that Ground.cpp creates.
    art::AddStumps(CreateObject("BowlersStumps").SetPosition({0, 0, 10}));
    for (const Ref<SceneObject>& piece : BuildRing("BallEnd", kRingRadius, layers::kDelivered)) {
        piece->Add<WicketKeeperScript>();
    }
}

} // namespace dm::scenes
