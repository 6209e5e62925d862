#pragma once

#include "bowler/Delivery.h"
#include "match/EventManager.h"
#include "platform/physics/Body.h"
#include "scenes/match/MatchStage.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

#include <string_view>

namespace dm::test {

using scenes::MatchKind;

struct MatchSetup {
    MatchKind kind = MatchKind::Batting;
    int overs = 5;
    int venue = 0;
    int myTeam = 1;
    int opposition = 2;
    bool bothSidesBat = false;
};

/// A delivery to bowl in place of the one that the bowler had in mind. The default passes outside off stump.
struct StagedBall {
    float x = 0.3F; ///< Where it is to pitch.
    float z = -5.5F;
    float speed = 37;
    DeliveryVariation variation = DeliveryVariation::Straight;
    float strength = 0; ///< Of its swing or spin.
    float gravity = 1.5F;
    float bounce = 0.9F;
    float aimHeight = 0;
};

/// Hits the top of middle stump unless something is in the way.
inline constexpr StagedBall kAtTheStumps{.x = 0.08F, .z = -6.5F};

/// Plays a real match scene with no window, and stages deliveries in it:
///
///     StartMatch();
///     Bowl();
///     Hit({33, 1, 0});
///     EXPECT_EQ(FinishDelivery().boundary, Boundary::Four);
///
/// A wait that runs out throws, with the referee's last words, so no step needs checking.
class MatchTest : public GameTest {
protected:
    /// Sets up a friendly, loads its scene and taps Play. Other settings of `Game()` are left as they are.
    void StartMatch(const MatchSetup& setup = {});
    /// Taps Play on the card of a match scene that has just been loaded.
    void TapPlay();

    /// Runs until the next ball leaves the hand, swiping for it if the player bowls.
    Ref<Body> AwaitRelease();
    /// As `AwaitRelease`, but the ball then flies as staged.
    Ref<Body> Bowl(const StagedBall& staged = {});
    /// Lets the delivery reach the batsman and replaces it with a timed shot of that velocity.
    Ref<Body> Hit(Vec3 velocity);
    /// Replaces the ball in the field with a throw that is about to hit the stumps at that end (-10 or 10).
    static void ThrowAtStumps(float z);
    /// Runs until the next delivery is being prepared or the innings is over, and gives the scorer's line.
    BallRecord FinishDelivery();

    /// Waits until the control can be tapped, and taps it.
    void Tap(std::string_view path);
    void Await(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 60);

    /// For the rest of the scene, nothing of the striker meets the ball.
    static void RemoveStriker();
    /// For the rest of the scene no outfielder stops a moving ball.
    static void RemoveOutfielders();

    static EventManager& Referee() { return EventManager::Instance(); }
    static GameManager& Game() { return GameManager::Instance(); }
};

} // namespace dm::test
