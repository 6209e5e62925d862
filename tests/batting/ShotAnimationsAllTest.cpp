/*
 * Checks where bat and pads go for a shot: each case sets the ball's place and the timing, plays a
 * starter and compares the states and positions at once, with no tick in between. The last step
 * lets time pass and expects the bat to be lifted again.
 */
#include "batting/ShotAnimationsAll.h"

#include "batting/PadsControlScript.h"
#include "support/MatchTest.h"

namespace dm::test {
namespace {

using Bat = ShotAnimationsAll::BATSTATE;
using Pads = PadsControlScript::PADSSTATE;
using ShotAnimationsAllTest = MatchTest;

TEST_F(ShotAnimationsAllTest, BatAndPadsGoAsNearTheBallAsTheShotAllows) {
    using enum ShotStarter;
    // A ball within reach is met exactly, as at {0.5, 1}; for one at {1.5, 2} the same starter
    // stops at {0.63, 1.22}.
    const struct {
        ShotStarter starter;
        Vec2 ball;
        bool sixTiming;
        Bat bat;
        Vec2 batAt;
        Pads pads;
        float padsX;
    } cases[] = {
        {StartUP, {0.1F, 1.1F}, false, Bat::RHTOPFRONTLEFT, {0.1F, 1.1F}, Pads::UP, 0.1F},
        {StartRHRight, {0.5F, 1}, false, Bat::RHRIGHT, {0.5F, 1}, Pads::RHRIGHT, -0.2F},
        {StartRHRight, {1.5F, 2}, false, Bat::RHRIGHT, {0.63F, 1.22F}, Pads::RBACKRIGHT, 0.25F},
        {StartLHLeft, {-0.5F, 1}, false, Bat::LHLEFT, {-0.42F, 1}, Pads::LLEFT, 0.2F},
        {StartRHBackLeft, {-1, 0.3F}, false, Bat::RBACKLEFT, {-0.5F, 0.635F}, Pads::RBACKLEFT, 0},
        {StartRHBackLeft, {-1, 0.3F}, true, Bat::RRSWEEP, {-0.35F, 0.3F}, Pads::RHLEFT, -0.1F},
        {StartBlock, {0, 0.3F}, false, Bat::BLOCK, {0.4F, 0.9F}, Pads::RFRONTRIGHT, 0.1F},
        {StartLBlock, {0, 0.3F}, false, Bat::BLOCK, {0, 0.635F}, Pads::LHUPLEFT, 0},
    };
    StartMatch();
    ShotAnimationsAll& bat = *FindByTag<ShotAnimationsAll>("ShotAnimTag");
    const PadsControlScript& pads = *FindByTag<PadsControlScript>("PadsTag");
    // `StartBlock` goes by this place rather than the ball: its x of 1 is held to 0.4, and its y
    // of 0.9 is kept.
    bat.blockPosition = {1, 0.9F, -9};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        bat.batPosition = {each.ball, -7.2F};
        Referee().sixTiming = each.sixTiming;
        bat.Play(each.starter);
        EXPECT_EQ(bat.BatState(), each.bat);
        EXPECT_LT(Length(Vec2(bat.Object().Position()) - each.batAt), 1e-4F);
        EXPECT_EQ(pads.PadState(), each.pads);
        EXPECT_NEAR(pads.Object().Position().x, each.padsX, 1e-4F);
    }
    RunFor(0.75);
    EXPECT_EQ(bat.BatState(), Bat::LIFT);
}

} // namespace
} // namespace dm::test
