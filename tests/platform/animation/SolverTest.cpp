/*
 * Checks posing from a bare two-bone limb up to a whole figure with adjusters. The free tests pass
 * a target or a Pose to a solve function and measure the joints that come back. The fixture puts
 * two adjusters on one figure; its tests start a reach or set an aim, run time forward where
 * needed, and compare the new pose with the untouched one.
 */
#include "platform/animation/AimSolver.h"
#include "platform/animation/Figure.h"
#include "platform/animation/HandReach.h"
#include "platform/animation/TwoBone.h"
#include "support/EngineTest.h"

namespace dm {
namespace {

TEST(TwoBone, KeepsItsLengthsWhateverTheTarget) {
    struct Case {
        const char* what;
        Vec3 target;
        Vec3 pole;
        float shortfall;
    };
    // Bones of 0.3 and 0.2 span from 0.1 to 0.5, so a target 2 away is missed by 1.5 and one on
    // the root by 0.1. In the last two cases the pole gives no direction to bend in, yet the hinge
    // must still have length 1.
    for (const Case& c :
         {Case{"in reach", {0, -0.4F, 0}, kForward, 0}, Case{"too far", {2, 0, 0}, kUp, 1.5F},
          Case{"on the root", Vec3{0}, kForward, 0.1F}, Case{"pole in line", {0.3F, 0, 0}, kRight, 0},
          Case{"no pole", {0, 0, 0.3F}, Vec3{0}, 0}}) {
        SCOPED_TRACE(c.what);
        const TwoBone limb = SolveTwoBone(Vec3{0}, c.target, c.pole, 0.3F, 0.2F);
        EXPECT_NEAR(Length(limb.middle), 0.3F, 0.001F);
        EXPECT_NEAR(Distance(limb.middle, limb.end), 0.2F, 0.001F);
        EXPECT_NEAR(Length(limb.hinge), 1, 0.001F);
        EXPECT_NEAR(limb.shortfall, c.shortfall, 0.001F);
    }
}

TEST(Rig, AMirroredPoseSolvesToTheMirrorImage) {
    Pose pose;
    // The pose has to be lopsided: a symmetrical one would pass even if mirroring changed nothing.
    pose.hipsAngles = {60, 15, -8};
    pose.hips.y = 0.8F;
    pose.bat = {{0.4F, 1, 0.3F}, {0.3F, -0.9F, 0.4F}, kForward, 1};
    for (HandPose& hand : pose.hands) hand.grip = 1;
    const Skeleton right = Solve(pose);
    const Skeleton left = Solve(Mirrored(pose));
    // Negating x in one skeleton must land on the opposite side's joint in the other, hence 1 -
    // side.
    for (const Bone bone : {Bone::ForearmL, Bone::HandL, Bone::FingerTipsL, Bone::ShinL})
        for (const std::size_t side : kSides)
            EXPECT_LT(Distance(right[OnSide(bone, side)].position * Vec3{-1, 1, 1},
                               left[OnSide(bone, 1 - side)].position),
                      0.001F);
}

TEST(Rig, ABatOutOfReachStaysInTheHands) {
    Pose pose;
    pose.bat = {{0, 1.3F, 3}, -kUp, kForward, 1};
    for (HandPose& hand : pose.hands) hand.grip = 1;
    const Skeleton skeleton = Solve(pose);
    EXPECT_LT(Distance(skeleton[Bone::HandL].position, skeleton[Bone::Bat].position), 0.1F);
    EXPECT_GT(skeleton.handShortfall[kLeftSide], 2);
}

/// A figure at (5, 0, 5) who faces +x, with a target in front of him and to his right.
class AdjusterTest : public test::EngineTest {
protected:
    AdjusterTest() {
        Build([&] {
            SceneObject& body = CreateObject("Body").SetPosition({5, 0, 5}).SetEuler({0, 90, 0});
            figure = body.Add<Figure>();
            reach = body.Add<HandReach>();
            aim = body.Add<AimSolver>();
            figure->adjusters = {reach, aim};
            target = CreateObject("Target", "Ball").SetPosition(body.LocalToWorld(kNear)).Add<ReachTarget>();
        });
    }

    // Solved joints are in the figure's own space, so the hand is compared with kNear and not with
    // the target's world position.
    float HandToTarget() const { return Distance(figure->SolveNow()[Bone::HandR].position, kNear); }

    static constexpr Vec3 kNear{0.3F, 0.9F, 0.55F};
    Ref<Figure> figure;
    Ref<HandReach> reach;
    Ref<AimSolver> aim;
    Ref<ReachTarget> target;
};

TEST_F(AdjusterTest, AHandGoesOutAndBackOnlyWhileTheSolverIsOn) {
    const float atRest = HandToTarget();
    reach->StartReach(Hand::Right, *target, true);
    RunFor(0.15);
    EXPECT_FLOAT_EQ(HandToTarget(), atRest);

    // The default iterations left the hand at rest. The flag true lets this reach replace one that
    // may still hold the hand.
    reach->iterations = 4;
    reach->StartReach(Hand::Right, *target, true);
    Tick(7);
    EXPECT_LT(HandToTarget(), 0.1F);
    RunFor(1);
    EXPECT_FLOAT_EQ(HandToTarget(), atRest);
}

TEST_F(AdjusterTest, AReachIsRefusedForTheWrongTagOrABusyHand) {
    reach->targetTag = "Stumps";
    EXPECT_FALSE(reach->StartReach(Hand::Left, *target, true));
    reach->targetTag = "Ball";
    EXPECT_TRUE(reach->StartReach(Hand::Left, *target, false));
    EXPECT_FALSE(reach->StartReach(Hand::Left, *target, false));
    EXPECT_TRUE(reach->StartReach(Hand::Left, *target, true));
    target->Object().Destroy();
    Tick();
    EXPECT_FALSE(reach->IsReaching(Hand::Left));
}

TEST_F(AdjusterTest, WhatIsCarriedArrivesEvenWhereTheArmsCannot) {
    reach->carried = CreateObject("Carried");
    // Four units ahead of the figure, far beyond its arms.
    target->Object().SetPosition({9, 0.6F, 5});
    reach->StartReach(Hand::Right, *target, true);
    RunFor(0.15);
    EXPECT_LT(Distance(reach->carried->Position(), target->Object().Position()), 0.001F);
}

TEST_F(AdjusterTest, TheAimSolverMovesAStrokeByItsWeight) {
    figure->stillPose.aim = {kNear - kRight * 0.2F, 1};
    aim->target = target->Object();
    aim->weight = 0.5F;
    Pose pose = figure->stillPose;
    aim->Adjust(pose);
    // The stroke aims 0.2 to the left of the target, so a weight of 0.5 shifts the grip by 0.1.
    EXPECT_NEAR(pose.bat.grip.x - figure->stillPose.bat.grip.x, 0.1F, 0.001F);
    // The target's x is 0.3 in the figure's space and 5.55 in the world, so this shows that look
    // is a world point.
    EXPECT_GT(pose.look.x, 5);
}

} // namespace
} // namespace dm
