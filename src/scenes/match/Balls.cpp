/*
 * Gives the stage its recipes for balls and creates the objects that accompany a ball. The kind of
 * match picks the behaviour classes, while the layer decides a ball's tag, trail and halo. It must
 * run before the bowler's and the fielders' rigs, which copy the templates and look up the
 * tracker.
 */
#include "scenes/match/Balls.h"

#include "art/Props.h"
#include "match/Ball.h"
#include "match/BallB.h"
#include "match/BallMG.h"
#include "match/BallPrediction.h"
#include "match/BallTrackerScript.h"
#include "match/HitBall.h"
#include "match/HitBallBowlling.h"
#include "match/Layers.h"
#include "match/ShadowPos.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Marker.h"
#include "platform/render/Trail.h"

namespace dm::scenes {
namespace {

constexpr float kRadius = 0.036F;
/// In kilograms. It only scales swing and turn; a real ball's 0.16 would turn a stock delivery into a wide.
constexpr float kMass = 0.3F;
constexpr float kFieldTrailSeconds = 0.5F;

template <class Behaviour>
ObjectTemplate BallTemplate(const char* name, LayerMask layer) {
    // Runs for a ball made from the template, after this function has returned, so it holds the
    // layer by value.
    const auto build = [layer](SceneObject& ball) {
        // Struck and thrown balls share a tag; their layers tell them apart.
        ball.SetTag(layer == layers::kDelivered ? "BallTag" : "BallHitTag");
        ball.Add<Collider>().Sphere(kRadius).OnLayer(layer);
        ball.Add<Body>().mass = kMass;
        ball.Add<Behaviour>();
        art::AddBall(ball);
        Trail& trail = art::AddBallTrail(ball);
        if (layer == layers::kDelivered) return;
        trail.seconds = kFieldTrailSeconds;
        art::AddBallHalo(ball);
    };
    return {name, build};
}

// A thrown ball behaves like a struck one and differs in name and layer.
template <class Delivered, class Struck>
void UseBalls(MatchStage& stage) {
    stage.deliveredBall = BallTemplate<Delivered>("Ball", layers::kDelivered);
    stage.struckBall = BallTemplate<Struck>("HitBall", layers::kStruck);
    stage.thrownBall = BallTemplate<Struck>("ThrownBall", layers::kThrown);
}

} // namespace

void BuildBalls(MatchStage& stage) {
    switch (stage.kind) {
    case MatchKind::Batting: UseBalls<Ball, HitBall>(stage); break;
    case MatchKind::Bowling: UseBalls<BallB, HitBallBowlling>(stage); break;
    // Nobody bats or fields here, so the struck and thrown templates stay unset; BuildBowlerRig
    // leaves out the bowler, who would need the latter.
    case MatchKind::Bottles: stage.deliveredBall = BallTemplate<BallMG>("Ball", layers::kDelivered); break;
    }

    SceneObject& shadow = CreateObject("BallShadow", "BallShadowTag");
    shadow.Add<ShadowPos>().blob = art::AddBallShadow(shadow);
    stage.ballTracker = CreateObject("BallTracker", "BallTrackerTag");
    stage.ballTracker->Add<BallTrackerScript>();
    CreateObject("BallPrediction", "PredictTag").Add<BallPrediction>();
}

} // namespace dm::scenes
