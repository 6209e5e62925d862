/*
 * Plays matches in the real scenes and lets a test stage single moments of them. StartMatch sets
 * up GameManager and loads the scene, and AwaitRelease gets a ball bowled. Bowl, Hit and
 * ThrowAtStumps then replace the ball's flight, the shot or the return with chosen values, and
 * FinishDelivery gives the record of the ball. Waiting goes through Await, which throws with the
 * end of the log when time runs out.
 */
#include "support/MatchTest.h"

#include "batting/HitBallLaunch.h"
#include "batting/PadColliderScript.h"
#include "batting/TouchInput.h"
#include "bowler/BowlerAnim.h"
#include "bowler/BowlingController.h"
#include "bowler/Launch.h"
#include "bowling/BatsminAI.h"
#include "match/Layers.h"
#include "match/NeutralScript.h"
#include "match/Pitch.h"
#include "match/PitchBounce.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Inspect.h"
#include "state/UnlockScript.h"

#include <stdexcept>

namespace dm::test {
namespace {

constexpr Vec3 kReleasePoint{0.5F, 2.3F, 9.65F};
constexpr Vec3 kShotPoint{0, 0.5F, -7.2F};

const char* SceneNameOf(MatchKind kind) {
    if (kind == MatchKind::Batting) return "Cricket";
    return kind == MatchKind::Bowling ? "CricketBowling" : "MiniGameBowling";
}

Ref<Body> DeliveredBall() {
    return FindByTag<Body>("BallTag");
}

// When the player bats, the template belongs to the TouchInput on the camera; without one, the
// computer's batsman has it.
const ObjectTemplate& StruckBallTemplate() {
    const Ref<TouchInput> player = FindByTag<TouchInput>("MainCamera");
    return player ? player->hitBall : FindByTag<BatsminAI>("BatAI")->hitBall;
}

/// Makes every collider that `which` picks meet nothing.
void Disarm(const std::function<bool(const SceneObject&, const Collider&)>& which) {
    for (const auto& object : Engine::Current().scene.Objects()) {
        for (const auto& component : object->Components()) {
            auto* const collider = dynamic_cast<Collider*>(component.get());
            if (collider && which(*object, *collider)) collider->meets = collider->layer = 0;
        }
    }
}

} // namespace

void MatchTest::StartMatch(const MatchSetup& setup) {
    // The fields are filled in before the scene is loaded, so that its components find them when
    // they start.
    GameManager& game = Game();
    game.gameType = setup.overs;
    game.venue = setup.venue;
    game.myTeam = setup.myTeam;
    game.opposition = setup.opposition;
    game.willBatAndBowl = setup.bothSidesBat;
    game.playerIsBowling = game.bowlFirst = setup.kind != MatchKind::Batting;
    // With both sides batting this is true even if the player bowls first, so both flags can be
    // set together.
    game.playerIsBatting = setup.bothSidesBat || !game.playerIsBowling;
    if (setup.kind == MatchKind::Bottles) {
        game.miniGame = game.miniBowl = UnlockScript::Instance().bottles = true;
        // Replaces the overs of the setup.
        game.gameType = 1;
        game.targetTotal = 7;
    }
    engine->LoadScene(SceneNameOf(setup.kind));
    if (setup.kind != MatchKind::Bottles) TapPlay();
}

void MatchTest::TapPlay() {
    Tap("Play");
    Tick();
}

Ref<Body> MatchTest::AwaitRelease() {
    // The list grows by one record at a release, so a longer list than now means a new ball.
    const std::size_t bowled = Referee().BallByBall().size();
    const auto released = [bowled] { return Referee().BallByBall().size() > bowled; };
    constexpr int kMostSwipes = 60;
    // The conditions run in order: a computer bowler skips the loop at once, and a player's bowler
    // gets half a second to release the ball before each new swipe. If 60 swipes bring nothing,
    // the Await below reports it.
    for (int swipes = 0; Game().playerIsBowling && swipes < kMostSwipes && !RunUntil(released, 0.5);
         ++swipes) {
        Swipe(ScreenSize() * Vec2{0.5F, 0.25F}, ScreenSize() * Vec2{0.5F, 0.53F}, 12);
    }
    Await(released, "a delivery");
    return DeliveredBall();
}

Ref<Body> MatchTest::Bowl(const StagedBall& staged) {
    const Ref<Body> ball = AwaitRelease();
    // Must be the gravity that AimAt reckons with, or the ball would miss the staged point.
    SetGravity(-kUp * staged.gravity);
    ball->Object().SetPosition(kReleasePoint);
    ball->velocity =
        AimAt(kReleasePoint, {staged.x, staged.aimHeight, staged.z}, staged.speed, staged.gravity).Forward() *
        staged.speed;

    // Set once the ball is out, over what the release chose. DeliveryType and BounceAmount are
    // called by hand after their inputs are in place, so that the staged values take effect.
    Referee().swing = Referee().spin = staged.strength;
    FindByTag<BowlingController>("BowlerTag")->variation = staged.variation;
    FindByTag<Pitch>("PitchColliderTag")->DeliveryType();
    PitchBounce& surface = *FindByTag<PitchBounce>("PitchBounceTag");
    surface.bounceAmount = staged.bounce;
    surface.BounceAmount();
    return ball;
}

Ref<Body> MatchTest::Hit(Vec3 velocity) {
    const Ref<Body> delivery = DeliveredBall();
    // The ball comes from z 9.65 towards lower z, so it counts as arrived at -7.2 + 0.6 = -6.6.
    Await([&] { return delivery->Object().Position().z <= kShotPoint.z + 0.6F; }, "the ball to arrive");
    SetGravity(kShotGravity);
    ReportSwing(true);
    Referee().runDecided = false;
    NeutralScript::shotIsMade.Raise();
    LaunchHitBall(StruckBallTemplate(), kShotPoint, velocity, kWhite);
    return FindByTag<Body>("BallHitTag");
}

void MatchTest::ThrowAtStumps(float z) {
    // Struck balls go first, so that the throw is the ball in play.
    for (const Ref<SceneObject>& ball : FindAllByTag("BallHitTag")) ball->Destroy();
    EventManager& referee = Referee();
    // Puts the referee into the state of a ball that was collected and is on its way back.
    referee.fielded = referee.ballCollected = referee.groundHit = true;
    referee.throwReturn = referee.thrownBall = referee.returnBall = true;
    BowlerAnim::EnableThrowEnders.Raise();
    const ObjectTemplate& thrownBall = FindByTag<BowlerAnim>("BowlerAnimTag")->hitBall;
    // From x 0.3 at 20 per second the ball crosses x 0 after 0.015 s, within a single tick of a
    // sixtieth.
    thrownBall.Copy({0.3F, 0.4F, z})->Get<Body>()->velocity = {-20, 0, 0};
}

BallRecord MatchTest::FinishDelivery() {
    const Ref<BowlingController> bowler = FindByTag<BowlingController>("BowlerTag");
    // Either sign will do: the result has been checked, or the bowler is already bowling again.
    Await([&] { return bowler->isBowling || Referee().resultChecked; }, "the end of the delivery");
    return Referee().BallByBall().back();
}

void MatchTest::Tap(std::string_view path) {
    Await([path] { return ui::TapPoint(path).has_value(); }, path, 20);
    TapAt(*ui::TapPoint(path));
}

void MatchTest::Await(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    if (RunUntil(condition, limitSeconds)) return;
    std::string message = fmt::format("Waited {} s in vain for {}. The log ends:", limitSeconds, what);
    for (const std::string& line : engine->log.RecentLines()) message += "\n  " + line;
    // An exception ends the whole test from any depth, also from helpers that return a value,
    // where ASSERT cannot be used.
    throw std::runtime_error(message);
}

void MatchTest::RemoveStriker() {
    // Compares `meets` for equality, so a collider that meets other layers as well stays as it is.
    // Zones are disarmed only on the computer's batsman and the objects below him.
    Disarm([](const SceneObject& object, const Collider& collider) {
        const bool solidOfHis = !collider.isZone && collider.meets == layers::kDelivered;
        const bool computers = object.GetInParents<BatsminAI>() || object.Get<BatsminAI>();
        return solidOfHis || (computers && collider.meets == layers::kDelivered);
    });
}

void MatchTest::RemoveOutfielders() {
    // Switched off and not destroyed, so the objects still exist for whatever refers to them.
    for (const Ref<SceneObject>& fielder : FindAllByTag("FielderTag")) fielder->SetActive(false);
}

} // namespace dm::test
