/*
 * Plays innings in a running match with the computer bowling and checks where balls pitch, who
 * bowls, the resume counters, the field and the pitch marker. Each test starts through
 * StartUnopposed and then steps the match with AwaitRelease and FinishDelivery, directly or
 * through PlayBalls, or stops at the moment the delivery is chosen. Settings and saved progress
 * are written before the start, which acts on them. Changes to the bowlers or the referee come
 * after it, before the next choice is made.
 */
#include "bowler/BowlerAnim.h"
#include "bowler/BowlerScript.h"
#include "bowler/Launch.h"
#include "bowler/PitchMarker.h"
#include "match/UIScript.h"
#include "match/WicketsScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/Marker.h"
#include "platform/ui/Image.h"
#include "state/DataManager.h"
#include "state/Teams.h"
#include "support/MatchTest.h"
#include "tournaments/ButtonFunctions.h"

#include <set>

namespace dm::test {
namespace {

class InningsTest : public MatchTest {
protected:
    static BowlerScript& Bowler() { return *FindByTag<BowlerScript>("BowlerTag"); }

    /// With no striker and no stumps every ball runs through to the keeper, so the innings goes its full
    /// length.
    void StartUnopposed(const MatchSetup& setup = {}) {
        StartMatch(setup);
        RemoveStriker();
        for (const auto& object : engine->scene.Objects()) {
            // The stumps stay in the scene, but their collider meets nothing, so the ball passes
            // through them.
            if (object->Get<WicketsScript>()) object->Get<Collider>()->meets = 0;
        }
    }

    static void MakeEveryBowler(BowlerType type, bool leftArm = false) {
        for (PlayerAtt& bowler : FindByTag<Teams>("TeamsTag")->Bowlers) {
            bowler.bowlType = type;
            // For a bowler batType tells the bowling arm, true being the left.
            bowler.batType = leftArm;
            bowler.bowlLevel = 3;
        }
    }

    void PlayBalls(int count) {
        for (int ball = 0; ball < count; ++ball) {
            AwaitRelease();
            FinishDelivery();
        }
    }

    /// Follows the delivery until it has bounced.
    Vec3 AwaitPitching(const Ref<Body>& ball) {
        Vec3 position{0};
        Vec3 velocity{0};
        Await(
            [&] {
                // The bounce is seen as a change from falling in the last sample to rising in this
                // one, with the last sample below 0.5. Velocity starts at zero, so a falling
                // sample must be stored before this can succeed, and the division below never
                // meets a zero.
                if (ball->velocity.y > 0 && position.y < 0.5F && velocity.y < 0) return true;
                position = ball->Object().Position();
                velocity = ball->velocity;
                return false;
            },
            "the ball to pitch");
        // The bounce happens between two samples, so the last falling one is carried on in a
        // straight line to a height of 0.02. From a height of 0.32 at -3 a second the quotient is
        // -0.1, and subtracting it moves the ball 0.1 seconds further on.
        return Flat(position - velocity * ((position.y - 0.02F) / velocity.y));
    }
};

class WholeInningsTest : public InningsTest, public testing::WithParamInterface<int> {};

TEST_P(WholeInningsTest, TheComputerBowlsEveryBallWhereHeAimsIt) {
    const int overs = GetParam();
    // Each length gets its own venue and opposition: 5 overs use venue 5 and opposition 2, 10 use
    // 3 and 3, 20 use 6 and 5.
    StartUnopposed({.overs = overs, .venue = overs % 7, .opposition = overs / 5 + 1});
    std::set<int> bowlers;
    for (int left = 6 * overs; left > 0; --left) {
        ASSERT_EQ(Bowler().BallsLeft(), left);
        const Vec3 pitched = AwaitPitching(AwaitRelease());
        EXPECT_LT(Distance(pitched, Bowler().delivery.target), 0.25F) << left << " balls left";
        // Read before the delivery finishes, because the last ball of an over may bring on the
        // next bowler.
        bowlers.insert(Bowler().bowlerNo);
        EXPECT_FALSE(FinishDelivery().wide);
    }
    EXPECT_TRUE(Referee().resultChecked);
    EXPECT_EQ(Bowler().oversCompleted, overs);
    EXPECT_GE(bowlers.size(), 5U);
    EXPECT_EQ(Referee().rescues, 0);
}

INSTANTIATE_TEST_SUITE_P(Overs, WholeInningsTest, testing::Values(5, 10, 20));

TEST_F(InningsTest, EachActionLetsGoFromTheHandAtTheCrease) {
    for (const BowlerType type : {BowlerType::Fast, BowlerType::LegSpin}) {
        for (const bool leftArm : {false, true}) {
            Restart();
            StartUnopposed();
            MakeEveryBowler(type, leftArm);
            AwaitRelease();
            const BowlerAnim& body = *FindByTag<BowlerAnim>("BowlerAnimTag");
            engine->scene.BeforeDraw();
            const SceneObject& hand = leftArm ? *body.bowlerBallinLHand : *body.bowlerBallinHand;
            EXPECT_LT(Distance(hand.Position(), ReleasePoint(Bowler().Side())), 0.25F)
                << int(type) << leftArm;
            EXPECT_FALSE(hand.IsActive());
        }
    }
}

TEST_F(InningsTest, TheResumeCountersChangeTogetherAtTheEndOfAnOver) {
    DataManager& data = DataManager::Instance();
    // A new innings must clear counters left by an earlier one, so they start out at 3 here.
    data.oversBowled = data.noOfBalls = 3;
    StartUnopposed();
    EXPECT_EQ(std::pair(data.oversBowled, data.noOfBalls), std::pair(0, 0));
    PlayBalls(5);
    EXPECT_EQ(std::pair(data.oversBowled, data.noOfBalls), std::pair(0, 5));
    // The sixth ball has to give (1, 0). A saved (0, 6) or (1, 5) would resume the innings at the
    // wrong ball.
    PlayBalls(1);
    EXPECT_EQ(std::pair(data.oversBowled, data.noOfBalls), std::pair(1, 0));
    EXPECT_EQ(Bowler().uiScript->ballsInOver, 0);
}

TEST_F(InningsTest, AResumedInningsBowlsOnlyWhatWasLeft) {
    DataManager& data = DataManager::Instance();
    // Four overs and three balls are 27 of the 30 balls in five overs, which leaves 3. The flag
    // loadedMatch is what makes the start keep these numbers instead of clearing them, and it must
    // be down again afterwards so that the next innings starts afresh.
    data.oversBowled = 4;
    data.noOfBalls = 3;
    data.batB = data.noBatsminUsed = 1;
    data.targetScore = 30;
    Game().loadedMatch = true;
    StartUnopposed();
    EXPECT_EQ(Bowler().BallsLeft(), 3);
    PlayBalls(2);
    EXPECT_EQ(Bowler().bowlerNo, 3);
    EXPECT_FALSE(Game().loadedMatch);
    EXPECT_FALSE(Referee().resultChecked);
    PlayBalls(1);
    EXPECT_TRUE(Referee().resultChecked);
}

TEST_F(InningsTest, ASuperOverStartsFromNothingAndLastsSixBalls) {
    StartUnopposed({.overs = 1});
    PlayBalls(6);
    // The referee is reset before the event starts the new over, so no result from the first over
    // is standing when bowling resumes.
    Referee().ResetForSuperOver();
    ButtonFunctions::sOver.Raise();
    EXPECT_EQ(Bowler().uiScript->over, 0);
    EXPECT_EQ(Bowler().BallsLeft(), 6);
    PlayBalls(5);
    EXPECT_FALSE(Referee().resultChecked);
    PlayBalls(1);
    EXPECT_TRUE(Referee().resultChecked);
    // The computer batsman reads the count of releases to know how late in the match it is.
    EXPECT_EQ(Bowler().totalBallsBowled, 12);
}

TEST_F(InningsTest, TheFirstFieldIsSetWhateverItsPlan) {
    constexpr int kLegSpinToALeftHanderWhoMustHitOut = 15;
    StartUnopposed({.overs = 1});
    MakeEveryBowler(BowlerType::LegSpin);
    // These are set after the start but before the first choice, which reads them: 12 runs from
    // one over is a rate of 12.
    Bowler().isLeftHanded = true;
    Referee().runsRequired = 12;
    // A variation other than None shows that the delivery has been chosen, and the field must be
    // in place by then.
    Await([] { return Bowler().variation != DeliveryVariation::None; }, "the choice");
    EXPECT_EQ(Bowler().fieldRadar->cell, kLegSpinToALeftHanderWhoMustHitOut);
}

TEST_F(InningsTest, ThePitchMarkerObeysTheSettings) {
    const struct {
        bool hidden, spinHidden;
        BowlerType type;
        bool shows;
    } cases[] = {{false, true, BowlerType::Fast, true},
                 {false, true, BowlerType::OffSpin, false},
                 {false, false, BowlerType::OffSpin, true},
                 {true, false, BowlerType::Fast, false}};
    for (const auto& [hidden, spinHidden, type, shows] : cases) {
        Restart();
        Game().pMarkerHidden = hidden;
        Game().pMarkerSpinHidden = spinHidden;
        StartUnopposed();
        MakeEveryBowler(type);
        Await([] { return Bowler().variation != DeliveryVariation::None; }, "the choice");
        RunFor(2);
        const SceneObject& graphic = FindByTag<PitchMarker>("PitchMarkerTag")->graphicImage->Object();
        EXPECT_EQ(graphic.IsActive(), shows);
        // The position is checked for hidden markers too: the settings change whether the graphic
        // shows, not where it goes.
        EXPECT_LT(Distance(graphic.Position(), Bowler().delivery.target), 0.18F);
    }
}

} // namespace
} // namespace dm::test
