/*
 * Plays whole deliveries through the touch screen and checks the ball, the score and the over that
 * come of them. A test starts a match, waits until bowler and input are ready, then draws a finger
 * up the screen; the input script turns that into a ball, which is found by its tag. Bowler,
 * input, referee and game are live scene state that the tests overwrite directly, so it matters
 * whether a value is set before StartMatch, before the wait or after it. Tests that play several
 * matches call Restart before each, so that one case does not leak into the next.
 */
#include "batting/Batsmin.h"
#include "bowler/Launch.h"
#include "bowler/PitchMarker.h"
#include "bowling/BatsminAI.h"
#include "bowling/DeliveryGuideScript.h"
#include "bowling/SwipeBowling.h"
#include "bowling/TouchBowlingScript.h"
#include "match/UIScript.h"
#include "platform/device/Device.h"
#include "platform/render/Marker.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/DataManager.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"
#include "support/MatchTest.h"
#include "tournaments/ButtonFunctions.h"

#include <gmock/gmock.h>

#include <set>

namespace dm::test {
namespace {

using enum DeliveryVariation;

class SwipeDeliveryTest : public MatchTest {
protected:
    static SwipeBowling& Bowler() { return *FindByTag<SwipeBowling>("BowlerTag"); }
    static TouchBowlingScript& Input() { return *FindByTag<TouchBowlingScript>("MainCamera"); }

    // Bowler and input become ready separately, so both are awaited. A swipe made before that is
    // ignored, and BowlAt would then find no ball.
    void AwaitReady() {
        Await([] { return Bowler().isBowling && !Input().ballBowled && Input().proceed; }, "the swipe input");
        Tick();
    }

    /// Swipes up to a point of the pitch in a bow, at the pace that gives about `speed` m/s.
    void SwipeAt(Vec3 target, float speed, float curve = 0) {
        // A fast swipe takes fewer ticks, which keeps it from growing too long for the screen. A
        // speed of exactly 30 still takes 14.
        const int ticks = speed > 30 ? 8 : 14;
        constexpr float kSwipeUnitsPerScreen = 2.695F;
        const Vec2 to{FindByTag<Camera>("MainCamera")->WorldToScreen(target)};
        // Pace depends on screen heights per second, so the wanted speed is turned into a distance
        // for the chosen time. With a factor of 10, 40 m/s needs 1.48 heights a second, which over
        // 8 ticks of a sixtieth is about 0.2 of the screen.
        const float screens = speed / Input().factor / kSwipeUnitsPerScreen * static_cast<float>(ticks) / 60;
        const Vec2 from = to - Vec2{0, screens * ScreenSize().y};
        for (int tick = 0; tick <= ticks; ++tick) {
            const float along = static_cast<float>(tick) / static_cast<float>(ticks);
            // The sine is zero at both ends, so the bow leaves the start and the target point
            // untouched. A curve of 0.9 strays 90 pixels sideways halfway along.
            const Vec2 bow{curve * 100 * std::sin(along * kPi), 0};
            using enum TouchEvent::Kind;
            Finger(tick == 0 ? Down : (tick == ticks ? Up : Move), Lerp(from, to, along) + bow);
            Tick();
        }
        Tick(2);
    }

    // Gives an empty reference when the swipe bowled nothing, so a caller must check it before
    // using the ball. Arguments are worked out before the wait inside, so a target that depends on
    // the bowler's state needs its own AwaitReady first.
    Ref<Body> BowlAt(Vec3 target, float speed, float curve = 0) {
        AwaitReady();
        SwipeAt(target, speed, curve);
        return FindByTag<Body>("BallTag");
    }

    /// How far to +x of its line at release the ball is when it reaches the stumps.
    float Deviation(const Ref<Body>& ball) {
        // Position and velocity are read at the moment of the call, so this must follow the
        // release at once: after a bounce or some swing the line would no longer be that of the
        // release.
        const Vec3 from = ball->Object().Position();
        const Vec3 heading = ball->velocity;
        Await([&] { return ball->Object().Position().z < -9.6F; }, "the ball to arrive");
        const Vec3 flown = ball->Object().Position() - from;
        return flown.x - heading.x / heading.z * flown.z;
    }

    static Color MarkerColor() { return FindByTag<PitchMarker>("PitchMarkerTag")->graphicImage->color; }
};

TEST_F(SwipeDeliveryTest, TheSpeedBarMarksExactlyTheSwipesThatEarnAQualitySpeed) {
    StartMatch({.kind = MatchKind::Bowling, .overs = 20, .venue = 1, .myTeam = 3});
    Game().targetTotal = 999;
    RemoveStriker();
    // Compares the needle with the zone's anchors, both as fractions of the bar's width. The edges
    // count as inside, and a disabled zone marks nothing.
    const auto isMarked = [](const ui::Image& zone) {
        const float needle = Input().speedSlider->FractionOf(Input().speedSlider->Value());
        const ui::Span& span = zone.GetFrame().place.x;
        return zone.IsEnabled() && needle >= span.startAnchor && needle <= span.endAnchor;
    };
    std::set<bool> seen;
    // An over of medium pace and one of spin, each about the edges of its zones.
    for (const float speed : {27.5F, 32.F, 33.F, 34.5F, 35.5F, 37.F, 21.F, 22.5F, 23.5F, 27.F, 28.F, 30.F}) {
        BowlAt({0.3F, 0, -6}, speed);
        const bool marked = isMarked(*Bowler().qualityZone) || isMarked(*Bowler().slowerBallZone);
        EXPECT_EQ(marked, FindByTag<BatsminAI>("BatAI")->deliveryControl > 0) << speed;
        seen.insert(marked);
        FinishDelivery();
    }
    // Both outcomes must have occurred, or the comparison above could pass without ever having met
    // a marked or an unmarked speed.
    EXPECT_EQ(seen.size(), 2U);
}

// A positive curve sends the ball to -x and a negative one to +x, whoever bowls. The spans for a
// googly and a doosra end nearer the line than those for the leg break and off break.
TEST_F(SwipeDeliveryTest, EveryVariationCanBeBowledOnItsTargetAndMovesItsOwnWay) {
    const struct {
        BowlerType type;
        float speed, curve;
        DeliveryVariation variation;
        Span deviation;
    } cases[] = {
        {BowlerType::Fast, 40, 0, Straight, {-0.01F, 0.01F}},
        {BowlerType::Fast, 40, 0.9F, InSwing, {-0.6F, -0.07F}},
        {BowlerType::Medium, 37, -0.9F, OutSwing, {0.07F, 0.6F}},
        {BowlerType::LegSpin, 24, 0.9F, LegBreak, {-0.8F, -0.2F}},
        {BowlerType::LegSpin, 24, -0.9F, Googly, {0.1F, 0.4F}},
        {BowlerType::OffSpin, 24, -0.9F, OffBreak, {0.2F, 0.8F}},
        {BowlerType::OffSpin, 24, 0.9F, Doosra, {-0.4F, -0.1F}},
    };
    for (const auto& [type, speed, curve, variation, deviation] : cases) {
        SCOPED_TRACE(static_cast<int>(variation));
        Restart();
        StartMatch({.kind = MatchKind::Bowling});
        RemoveStriker();
        Bowler().bowlerType = type;
        Bowler().bowlerLevel = 4;
        // AreasFor below is evaluated before BowlAt gets to wait, so the bowler must be ready here
        // already.
        AwaitReady();
        const Ref<Body> ball = BowlAt(Bowler().AreasFor(curve).goodAreaGood.centre, speed, curve);
        ASSERT_TRUE(ball);
        KillAllScheduled(); // or the batsman's watch on the ball would end in a shot
        EXPECT_EQ(Bowler().variation, variation);
        // Green confirms that the swipe landed in the good area for its own curve, not merely that
        // it bowled the right variation.
        EXPECT_EQ(MarkerColor(), kGreen);
        EXPECT_THAT(Deviation(ball), testing::AllOf(testing::Ge(deviation.from), testing::Le(deviation.to)));
    }
}

TEST_F(SwipeDeliveryTest, AGooglyOnItsGoodAreaIsNoWideButALegBreakPitchedThereIs) {
    const struct {
        bool leftArm;
        float curve;
        bool wide;
    } cases[] = {{false, -1, false}, {true, -1, false}, {false, 1, true}, {true, 1, true}};
    for (const auto& [leftArm, curve, wide] : cases) {
        Restart();
        StartMatch({.kind = MatchKind::Bowling});
        RemoveStriker();
        Bowler().bowlerType = BowlerType::LegSpin;
        Bowler().bowlerLevel = 3;
        Bowler().leftHander = leftArm;
        AwaitReady();
        // This is separate from leftHander, set above: it has to stay false for both bowling arms,
        // since the leg side the test relies on depends on it.
        ASSERT_FALSE(Bowler().isLeftHanded);
        Bowler().stanceXAdd = -0.15F; // The open stance, which takes the area furthest down the leg side.
        // The target is the googly's area in each case, while the curve varies. A leg break
        // pitched there turns the other way, towards -x, and so passes wide.
        const Ref<Body> ball = BowlAt(Bowler().AreasFor(-1).goodAreaGood.centre, 24, curve);
        KillAllScheduled();
        // The stumps stand near -9.6, so by -11 the ball has passed them and the last entry of the
        // record is its own.
        Await([&] { return ball->Object().Position().z < -11; }, "the ball to pass");
        EXPECT_EQ(Referee().BallByBall().back().wide, wide) << leftArm << ", " << curve;
    }
}

TEST_F(SwipeDeliveryTest, AnOversFirstBallIsSeenFromTheNewBowlersSideOfTheWicket) {
    StartMatch({.kind = MatchKind::Bowling});
    Teams& teams = *FindByTag<Teams>("TeamsTag");
    // Giving the batters one common hand makes the expected side independent of who is on strike
    // after the over.
    for (PlayerAtt& batter : teams.Batters) batter.batType = true;
    teams.Bowlers[1].batType = true;
    Bowler().leftHander = false;
    AwaitReady();
    // Five balls are already counted, so the single ball below completes the over and brings on
    // the next bowler.
    Bowler().numberOfBalls = 5;
    RemoveStriker();
    Bowl();
    FinishDelivery();
    AwaitReady();
    EXPECT_EQ(Bowler().Side(), ReleaseSide::LeftArmRound);
    EXPECT_LT(Input().Object().Position().x, 0);
    EXPECT_EQ(Game().maidenOvers, 1);
}

TEST_F(SwipeDeliveryTest, TheBowlingSidesOwnLevelUpsMakeItHarderToRead) {
    const auto nonPredictability = [this](int levelUps) {
        Restart();
        StartMatch({.kind = MatchKind::Bowling, .myTeam = 3});
        // Team 3 has index 2. The level is set before the wait because the batsman's reading of
        // the bowler is worked out on the way to the first ball.
        UnlockScript::Instance().tmb.at(2) = levelUps;
        AwaitReady();
        return FindByTag<BatsminAI>("BatAI")->bowlerNonPredictability;
    };
    // The difference cancels whatever the bowler brings of his own, leaving one point for each
    // level.
    EXPECT_EQ(nonPredictability(4) - nonPredictability(0), 4);
}

TEST_F(SwipeDeliveryTest, ASuperOverIsSixFreshBallsHoweverTheTiedInningsEnded) {
    for (const bool bowledOut : {false, true}) {
        SCOPED_TRACE(bowledOut);
        Restart();
        StartMatch({.kind = MatchKind::Bowling});
        RemoveStriker();
        AwaitReady();
        Game().currentTotal = Game().targetTotal;
        Bowler().oversCompleted = 4;
        // After 4 overs and 5 balls, the next ball uses up the innings. From ball 2 there are
        // balls left, so only the wicket can end it, with ten batsmen already used.
        Bowler().numberOfBalls = bowledOut ? 2 : 5;
        FindByTag<Batsmin>("BatsminTag")->noBatsmenUsed = 10;
        Bowl(bowledOut ? kAtTheStumps : StagedBall{});
        FinishDelivery();
        ASSERT_TRUE(Referee().draw);
        RunFor(3);

        Game().gameType = 1;
        Game().currentTotal = 0;
        Game().targetTotal = 12;
        Referee().ResetForSuperOver();
        ButtonFunctions::sOver.Raise();
        // Read after the reset, because the tied innings may have added a maiden of its own; only
        // the super over's is to be counted.
        const int maidens = Game().maidenOvers;
        for (int ball = 0; ball < 6; ++ball) {
            ASSERT_FALSE(Referee().resultChecked);
            AwaitReady();
            EXPECT_EQ(std::pair(Bowler().uiScript->over, Bowler().uiScript->ballsInOver), std::pair(0, ball));
            EXPECT_EQ(Referee().remainingBalls, 6 - ball);
            Bowl();
            FinishDelivery();
        }
        // Six scoreless balls leave the other side on 0 of 12. The leading space is part of the
        // stored text.
        EXPECT_EQ(Game().winLose, " WIN");
        EXPECT_EQ(Game().maidenOvers, maidens + 1);
        EXPECT_EQ(Referee().rescues, 0);
    }
}

TEST_F(SwipeDeliveryTest, ASwipeBeforeTheFirstBallOrIntoTheBowlersHalfBowlsNothing) {
    StartMatch({.kind = MatchKind::Bowling});
    // Sent without AwaitReady on purpose. The count of balls below covers this swipe as well as
    // the next.
    SwipeAt({0.3F, 0, -6}, 38);
    EXPECT_FALSE(BowlAt({0.3F, 0, 1.3F}, 25));
    EXPECT_EQ(Bowler().numberOfBalls, 0);
    EXPECT_TRUE(BowlAt({0.3F, 0, -6}, 38));
    EXPECT_EQ(Bowler().numberOfBalls, 1);
}

TEST_F(SwipeDeliveryTest, TheBackyardRulesChangeTheOverOnceAndNeverBelowNoBalls) {
    // A change below zero stops at 0, and 5 + 3 completes one over without carrying the surplus
    // on. Applied twice, the first case would end on 1 ball instead of 2.
    const struct {
        int bowled, change, oversAfter, ballsAfter;
    } cases[] = {{3, -1, 0, 2}, {0, -1, 0, 0}, {2, 2, 0, 4}, {5, 3, 1, 0}};
    for (const auto& [bowled, change, oversAfter, ballsAfter] : cases) {
        Restart();
        Game().gardenRules = true;
        StartMatch({.kind = MatchKind::Bowling});
        AwaitReady();
        Bowler().numberOfBalls = bowled;
        Referee().grDeliverys = change;
        EventManager::NextDelivery.Raise();
        RunFor(3);
        EXPECT_EQ(std::pair(Bowler().oversCompleted, Bowler().numberOfBalls),
                  std::pair(oversAfter, ballsAfter));
    }
}

TEST_F(SwipeDeliveryTest, APlanCostsOneAndMarksThisStrikersWeaknessUntilTheNextBall) {
    Game().bowlingPlans = 1;
    StartMatch({.kind = MatchKind::Bowling});
    Bowler().bowlerType = BowlerType::Fast;
    Bowler().leftHander = false;
    AwaitReady();
    const DeliveryGuideScript& guide = *FindByTag<DeliveryGuideScript>("BTMarkers");
    const Marker& wideYorker = *guide.markers[2];
    EXPECT_FALSE(wideYorker.IsLive());

    Bowler().isLeftHanded = true;
    FindByTag<Batsmin>("BatsminTag")->weaknessLevelPace = 7;
    Tap("Plan");
    RunFor(1.5);
    EXPECT_EQ(Game().bowlingPlans, 0);
    EXPECT_TRUE(wideYorker.IsLive());
    EXPECT_EQ(wideYorker.Alpha(), 1);
    EXPECT_LT(guide.markers[0]->Alpha(), 1);
    EXPECT_EQ(wideYorker.Object().Position(), Vec3(-0.47F, 0, -9.1F));
    EXPECT_EQ(guide.img->sprite, guide.straight);

    ASSERT_TRUE(BowlAt({0, 0, -6}, 38));
    // Asking again with no plan left must neither show the markers nor take the count below zero.
    FindByTag<DeliveryGuideScript>("BTMarkers")->StartShowPlan();
    EXPECT_FALSE(wideYorker.IsLive());
    EXPECT_EQ(Game().bowlingPlans, 0);
}

class BottlesTest : public SwipeDeliveryTest {
protected:
    static std::vector<Vec3> Standing() {
        std::vector<Vec3> places;
        for (const Ref<SceneObject>& bottle : FindAllByTag("BottleTag")) {
            // A bottle must be both up at the stand's height and within about 18 degrees of
            // upright, so one that dropped off but landed on its base does not count.
            if (bottle->Position().y > 0.5F && bottle->Up().y > 0.95F) places.push_back(bottle->Position());
        }
        return places;
    }

    /// Pitches a ball so that it rises through `x` at the stand.
    void BowlThrough(float x) {
        AwaitReady();
        constexpr float kPitchZ = -6.6F;
        const Vec3 from = ReleasePoint(Bowler().Side());
        // Finds where the straight line from the hand to `x` at z = -10 crosses the pitching
        // depth. From x 0.5, z 9 to x 0, the share is 15.6 / 19 = 0.82, so the ball pitches at x
        // 0.09.
        BowlAt({Lerp(from.x, x, (from.z - kPitchZ) / (from.z + 10)), 0, kPitchZ}, 30);
        Await([] { return Bowler().isBowling; }, "the end of the ball");
    }
};

TEST_F(BottlesTest, EachFallenBottleCountsOnceAndAGlancingOverCanFellAllSeven) {
    std::set<int> totals;
    for (const float offCentre : {-0.05F, -0.04F, 0.0F, 0.07F}) {
        Restart();
        StartMatch({.kind = MatchKind::Bottles});
        for (int ball = 0; ball < 6; ++ball) {
            ASSERT_FALSE(Referee().resultChecked);
            RunFor(1.5);
            const std::vector<Vec3> standing = Standing();
            // With no bottle left the ball goes down the middle, since the challenge still runs
            // its six balls.
            BowlThrough(standing.empty() ? 0 : standing.back().x + offCentre);
        }
        RunFor(1.5);
        EXPECT_TRUE(Referee().resultChecked);
        // A bottle counted twice would push the total above the number that really fell.
        EXPECT_EQ(Game().currentTotal, 7 - std::ssize(Standing())) << offCentre;
        EXPECT_EQ(UnlockScript::Instance().bottleStars == 3, Game().currentTotal == 7);
        totals.insert(Game().currentTotal);
    }
    EXPECT_THAT(totals, testing::Contains(7));
}

TEST_F(BottlesTest, WildBallsEachEndOnceAndScoreNothing) {
    Game().loadedMatch = true;
    // A saved count of 4 must not carry over into the challenge: if it did, the result would be in
    // after two balls and the check in the loop would fail.
    DataManager::Instance().noOfBalls = 4;
    StartMatch({.kind = MatchKind::Bottles});
    const std::pair<Vec3, float> balls[] = {{{1.9F, 0, -6}, 45}, {{-1.4F, 0, -8}, 20}, {{0.3F, 0, -0.5F}, 45},
                                            {{2, 0, -16}, 45},   {{1.5F, 0, -3}, 14},  {{-1.2F, 0, -2}, 30}};
    for (const auto& [target, speed] : balls) {
        ASSERT_FALSE(Referee().resultChecked);
        ASSERT_TRUE(BowlAt(target, speed)) << target.z;
        Await([] { return Bowler().isBowling; }, "the end of the ball");
    }
    EXPECT_TRUE(Referee().resultChecked);
    EXPECT_EQ(Standing().size(), 7U);
    EXPECT_EQ(Game().currentTotal, 0);
    EXPECT_EQ(Game().maidenOvers, 0) << "a challenge is no match for the career's records";
}

} // namespace
} // namespace dm::test
