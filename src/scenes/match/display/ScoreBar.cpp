/*
 * Builds the score display of a match: a leaning bar with score, over and rate boxes, a points
 * plate under its left end, a strip of names along the bottom and a feedback text. AddScoreBar
 * runs the builders in turn on one canvas. They set no live values: the texts start empty, or at
 * "0000" for the points, and are stored in the UIScript, through which they can be filled later.
 */
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

constexpr float kBarWidth = 894;
constexpr float kBarHeight = 120;
// How far a slanted edge travels sideways over the bar's full height. Insets that have to follow
// the lean are taken from it.
constexpr float kLean = kBarHeight * kSlant;
constexpr float kScoreWidth = 328;
constexpr float kRateWidth = 272;

void AddOverBox(SceneObject& bar, UIScript& script) {
    // Takes what the score and rate boxes leave between them: 894 - 328 - 272 = 294 units.
    SceneObject& box = AddBox(bar, "OverBox", {Stretch(kScoreWidth, kRateWidth), Stretch(4)}, Column(0));
    script.overUIText = AddText(box, "Over", "", kName.Sized(60), Tall(62));
    SceneObject& target = AddBox(box, "TargetBox", Tall(40), Row(8));
    // The shares add up to 1, and the caption is set right and the number left, so the two meet at
    // the split whatever the number's length.
    AddText(target, "Caption", "Target", kCaption.Right(), {Share(0.57F)});
    script.targetUIText = AddText(target, "Target", "", kCaption.Left(), {Share(0.43F)});
    // Kept beside the number's own text, so that caption and number can be shown or hidden as one.
    script.targetBox = target;
}

void AddPlates(SceneObject& canvas, UIScript& script) {
    SceneObject& bar = AddBox(canvas, "ScoreBar", {Left(162, kBarWidth), Top(kMatchMargin, kBarHeight)});
    // Smaller on a wide screen, where it would reach the batsman's head.
    FrameOf(bar).landscapePlace = {Left(162, kBarWidth * 0.8F), Top(kMatchMargin + 12, kBarHeight * 0.8F)};
    // The children have fixed sizes made for 894 by 120, while the landscape place is just 715.2
    // by 96, so the frame has to know the size they were laid out for.
    FrameOf(bar).designSize = {kBarWidth, kBarHeight};
    // Added before the plate, so that it lies beneath it.
    AddImage(bar, "Shadow", skins::Slanted(), {}, kInk.WithAlpha(0.4F)).GetFrame().shift = {-2, 9};
    AddImage(bar, "Plate", skins::Slanted(), {Stretch(kLean)}, kInk);

    ui::Image& score = AddImage(bar, "ScoreBox", skins::Slanted(), {Left(0, kScoreWidth)});
    // Stops short on the right by nearly the whole lean, since the bottom edge of a slanted box
    // ends before its top edge does.
    AddImage(score.Object(), "Rule", skins::Slanted(), {Stretch(0, kLean - 2), Bottom(0, 8)}, kGold);
    script.scoreUIimage = score;
    script.scoreUIText = AddText(score.Object(), "Score", "", kName.Sized(104), {Stretch(32), Stretch(4, 8)});

    AddOverBox(bar, script);

    script.rrateUIimage = AddImage(bar, "RateBox", skins::Slanted(), {Right(0, kRateWidth)});
    // The text becomes a child of the image stored just above, so that assignment has to come
    // first.
    script.RRRateUI = AddText(script.rrateUIimage->Object(), "Rate", "", kName.Sized(62), {Stretch(32)});
}

void AddPoints(SceneObject& canvas, UIScript& script) {
    SceneObject& plate =
        AddPlate(canvas, "PointsPlate", skins::Slanted(), kPlate, {Left(kMatchMargin, 216), Top(176, 60)});
    AddImage(plate, "Coin", Sprite("coin"), {Left(20, 44), Fixed(44)});
    script.points = AddText(plate, "Points", "0000", kName.Colored(kGoldText).Left(), {Stretch(78, 16)});
}

void AddNames(SceneObject& canvas, UIScript& script) {
    SceneObject& bar =
        AddPlate(canvas, "Names", {}, kInk.WithAlpha(0.94F), {Stretch(), Bottom(0, kNamesBarHeight)});
    AddIcon(bar, "bat", {Left(28, 48), Fixed(48)}, kGoldText);
    // Runs from 92 units inside the left edge, clear of the bat that ends at 28 + 48 = 76, to 24
    // short of the middle. The bowler's text mirrors it, ending 84 from the right, where the ball
    // takes 30 + 40 = 70.
    script.batsmanUIText = AddText(bar, "Batsman", "", kName.Left(), {{0, 0.5F, 92, -24}});
    AddImage(bar, "Divider", skins::Slanted(), {Fixed(16), Fixed(56)}, kLine);
    script.bowlerUIText = AddText(bar, "Bowler", "", kName.Right(), {{0.5F, 1, 24, -84}});
    AddIcon(bar, "ball", {Right(30, 40), Fixed(40)});
}

} // namespace

void AddScoreBar(const Display& display) {
    AddPlates(display.canvas, display.script);
    AddPoints(display.canvas, display.script);
    AddNames(display.canvas, display.script);
    display.script.feedBack = AddText(display.canvas, "Feedback", "", kShout, {Fixed(560), Top(160, 124)});
    // On a wide screen the bowler's view puts the striker's head and shoulders just here: keep left of him,
    // mirroring the outcome pop-up on the right.
    FrameOf(display.script.feedBack->Object()).landscapePlace = {At(0.3F, 560), Top(160, 124)};
    display.script.feedBack->motion = motions::Pop();
}

} // namespace dm::scenes::display
