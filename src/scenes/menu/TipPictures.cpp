/*
 * Draws the pictures that go with the batting and bowling tips. Each one begins with a ground,
 * either a photograph or a dark well, and then lays marks, tags, arrows and often a finger over it
 * at fixed points. Children are drawn in the order they are added, so a call moved up ends under
 * what follows it. The functions share the constants and small helpers at the top and keep no
 * state. They add and never clear, so a box is to be drawn just once.
 */
#include "scenes/menu/TipPictures.h"

#include "art/Stills.h"
#include "scenes/menu/TipSketch.h"

namespace dm::scenes::tips {
namespace {

using namespace theme;
using emblems::Delivery;

constexpr const char* kPlanMarker = "Textures/PlanMarker";
constexpr Color kGood = kGreenTone.top;
constexpr Color kBad = kRedTone.top;

// Places on the bowling still.
constexpr Vec2 kGoodLength{440, 380};
constexpr Vec2 kSwipeStart{440, 600};
// Much wider than tall, so that a round disc looks as if it lay flat on the pitch.
constexpr Vec2 kMarkSize{110, 46};

// The rim is the same disc made 12 units larger each way, 122 by 58, which leaves 6 units of dark
// edge around the mark. It has to be added first or it would cover the mark.
void AddPitchMark(SceneObject& box, Vec2 centre, Color color) {
    const Place place = Around(centre, kMarkSize);
    AddImage(box, "Rim", skins::Disc(), Around(centre, kMarkSize + 12.0F), kInk.WithAlpha(0.7F));
    AddImage(box, "Mark", skins::Disc(), place, color);
}

// Arrow and finger share one stroke, so the fingertip runs along the drawn line, and the finger
// comes last to pass over it. The stroke needs some length, because the arrowhead takes its
// direction from it; a tap calls `AddFinger` alone.
void AddSwipe(SceneObject& box, const Stroke& stroke, float seconds = 0.5F) {
    AddArrow(box, stroke, kGoldText);
    AddFinger(box, stroke, seconds);
}

// The ground fills the box, so the same points hold in both: `DrawPoints` adds to the ground it
// gets back, `DrawRadar` to the box itself. A flow is for callers whose children are laid out
// instead of placed, as in `DrawSymbols`.
SceneObject& AddDarkGround(SceneObject& box, ui::Flow flow = {}) {
    return AddWell(box, "Ground", {}, flow);
}

void AddSymbol(SceneObject& grid, const Sprite& symbol, const char* meaning) {
    SceneObject& cell = AddPlate(grid, "Symbol", skins::Rounded(), kRow, {}, Row(20, {20, 0}));
    AddImage(cell, "Emblem", symbol, Square(120));
    AddText(cell, "Meaning", meaning, kSentence.Sized(36).Left());
}

/// A speed bar whose green band runs between two shares of its length, with the needle in it. Gives
/// the track.
SceneObject& AddSpeedBar(SceneObject& column, const char* kind, float from, float to) {
    SceneObject& bar = AddPlate(column, kind, skins::Pill(108), kPlate, Tall(108));
    AddText(bar, "Kind", kind, kName.Sized(54), {Left(24, 170)});
    // Starts 210 units in, clear of the name, which ends at 24 + 170 = 194.
    SceneObject& track = AddPlate(bar, "Track", skins::Pill(18), kLine, {Stretch(210, 44), Fixed(18)});
    AddImage(track, "Best", skins::Pill(52), {Between(from, to), Fixed(52)}, kGood);
    // The needle stands halfway along the band: "Fast" runs from 0.83 to 1, so its needle is at
    // 0.915. Both ends are shares from 0 to 1, the smaller first.
    SceneObject& needle =
        AddPlate(track, "Needle", skins::Disc(), kInk, {At((from + to) / 2, 36), Fixed(36)});
    AddImage(needle, "Middle", skins::Disc(), Inset(5));
    return track;
}

} // namespace

// The size is fixed both ways because the drawings use absolute points: (468, 351) is the middle
// only while the box is 936 by 702.
SceneObject& AddPictureBox(SceneObject& panel) {
    return AddBox(panel, "Picture", {Fixed(kPictureSize.x), Fixed(kPictureSize.y)});
}

void DrawShots(SceneObject& box) {
    struct Shot {
        const char* name;
        float degrees;
    };
    constexpr Vec2 kStart{620, 450};
    AddPhoto(box, art::BattingStill());
    for (const auto& [name, degrees] : {Shot{"Pull", -90}, {"Straight", 0}, {"Cut", 90}, {"Leave", 180}}) {
        // Zero degrees points up the picture and angles grow clockwise, with y counted downwards:
        // 90 gives (1, 0), to the right, and 180 gives (0, 1), straight down.
        const Vec2 way{std::sin(Radians(degrees)), -std::cos(Radians(degrees))};
        AddArrow(box, {kStart + way * 44.0F, kStart + way * 160.0F});
        // Tags are wider than tall, so they stand 232 units out to the sides but 208 up or down.
        // For "Cut" the arrow ends at x = 620 + 160 = 780, and its tag, 100 wide around 852,
        // begins at 802.
        AddTag(box, name, kStart + way * Vec2{232, 208});
    }
    AddTag(box, "Drive", kStart + Vec2{216, -224}, kGoldText);
    // The drive goes up and right at 45 degrees, between "Straight" and "Cut". It is left out of
    // the loop because it alone gets the gold arrow and the finger.
    AddSwipe(box, {kStart, kStart + Vec2{170, -170}}, 0.3F);
}

void DrawPower(SceneObject& box) {
    constexpr Vec2 kDial{660, 400};
    AddPhoto(box, art::BattingStill(), 0.35F);
    AddDial(box, kDial, "bolt", "Power", kGoldTone);
    AddTag(box, "Confidence", {420, 110});
    // Ends about 200 units from the dial's middle, just outside its radius of 170. These points
    // are not derived from `kDial`, so they must be moved along with it.
    AddArrow(box, {{460, 166}, {524, 254}});
    // Both ends are the same point, so the finger stays in place and only lifts and presses.
    AddFinger(box, {kDial + Vec2{70, 70}, kDial + Vec2{70, 70}});
}

void DrawBlock(SceneObject& box) {
    constexpr Vec2 kTap{470, 500};
    AddPhoto(box, art::BattingStill());
    AddArrow(box, {{486, 250}, {474, 410}});
    // Sits on the arrow's tail and is added after it to cover it.
    AddBall(box, {486, 250});
    AddImage(box, "Tap", skins::Ring(12), Around(kTap, Vec2{120}), kGoldText).motion = motions::Pulse(0.12F);
    AddTag(box, "Tap its path", {700, 480}, kGoldText);
    AddFinger(box, {kTap, kTap});
}

void DrawRadar(SceneObject& box) {
    constexpr Vec2 kMap{468, 270};
    AddDarkGround(box);
    // Reaches from y = 10 to y = 530, which leaves the foot of the picture to the two buttons.
    AddImage(box, "Map", emblems::FieldMap(0), Around(kMap, Vec2{520}));
    AddArrow(box, {kMap + Vec2{0, 36}, kMap + Vec2{-196, -70}}, kGoldText);
    AddTag(box, "Gap", kMap + Vec2{-310, -130}, kGoldText);
    SceneObject& row = AddBox(box, "Running", {Stretch(80), Bottom(24, 130)}, Row(kGap));
    const auto addFace = [&](const char* label, const char* icon, const Tone& tone) {
        SceneObject& face = AddPlate(row, "Face", skins::ButtonFace(tone), kWhite);
        // Moving the icon by half of `kLip` matches the label, whose space is shorter by a whole
        // `kLip` at one end, so both keep the same middle.
        AddIcon(face, icon, {Left(36, 64), Fixed(64, -kLip / 2)});
        AddText(face, "Label", label, kHeading, {Stretch(100, 20), Stretch(0, kLip)});
    };
    addFace("Don't run", "close", kRedTone);
    addFace("Run", "run", kGreenTone);
}

void DrawPoints(SceneObject& box) {
    struct Reward {
        const char* deed;
        const char* points;
    };
    SceneObject& ground = AddDarkGround(box);
    // The coin's middle is at half of the 360 units that the list leaves free on its left, and at
    // half the picture's height. The rays come first so that they turn behind the coin.
    AddImage(ground, "Rays", Sprite("rays"), Around({180, 351}, Vec2{360}), kGold).motion = motions::Spin(12);
    AddImage(ground, "Coin", Sprite("coin"), Around({180, 351}, Vec2{200}));
    SceneObject& list = AddBox(ground, "Rewards", {Stretch(360, 32), Stretch(32)}, Column(6));
    int index = 0;
    for (const auto& [deed, points] : {Reward{"Hit a six", "+15"},
                                       {"Block a ball", "+12"},
                                       {"Hit a four", "+10"},
                                       {"Take a wicket", "+10"},
                                       {"Bowl a dot ball", "+2"},
                                       {"Lose a wicket", "-5"},
                                       {"Out for a duck", "-10"}}) {
        ui::Text& value = AddListRow(list, index++, deed, false).value;
        value.SetText(points);
        // The sign in the text picks the colour, so a reward written without its plus would turn
        // red.
        value.style.color = *points == '+' ? kGoldText : kBad;
    }
}

void DrawSymbols(SceneObject& box) {
    SceneObject& grid = AddDarkGround(box, Grid(2, 16, {20, 20}));
    AddSymbol(grid, Of(Delivery::InSwing), "Swings to your left");
    AddSymbol(grid, Of(Delivery::OutSwing), "Swings to your right");
    AddSymbol(grid, Of(Delivery::WristSpin), "Spins to your left");
    AddSymbol(grid, Of(Delivery::OffSpin), "Spins to your right");
    AddSymbol(grid, Of(Delivery::Straight), "Straight on");
    AddSymbol(grid, Of(Delivery::Slow), "Slower ball");
    AddSymbol(grid, Of(Delivery::Hidden), "Disguised");
    AddSymbol(grid, skins::Composed("ring symbol", {120, 120}, {{Inset(14), skins::Ring(16), kBlueTone.top}}),
              "Where it will pitch");
}

void DrawDelivery(SceneObject& box) {
    AddPhoto(box, art::BowlingStill());
    AddPitchMark(box, kGoodLength, kGood);
    AddTag(box, "Lift here", kGoodLength + Vec2{200, 0}, kGoldText);
    // Stops 16 units below the mark's middle, at y = 396, so the finger reaches the mark from
    // below without hiding it all.
    AddSwipe(box, {kSwipeStart, kGoodLength + Vec2{0, 16}});
}

void DrawBouncer(SceneObject& box) {
    constexpr Vec2 kShort{440, 590};
    AddPhoto(box, art::BowlingStill());
    AddPitchMark(box, kShort, kGood);
    AddTag(box, "Lift low down", kShort + Vec2{-220, 0}, kGoldText);
    for (const float x : {740.0F, 850.0F})
        AddImage(box, "Bouncer", Of(Delivery::Short), Around({x, 540}, Vec2{104}));
    AddTag(box, "Two an over", {795, 636});
    // Runs downwards, from y = 330 to y = 574, the opposite way to the swipe in `DrawDelivery`,
    // and again stops 16 units short of the mark's middle.
    AddSwipe(box, {kGoodLength - Vec2{0, 50}, kShort - Vec2{0, 16}});
}

void DrawSpeed(SceneObject& box) {
    AddPhoto(box, art::BowlingStill(), 0.25F);
    SceneObject& bars = AddBox(box, "Bars", {Stretch(230, 28), Bottom(28, 360)}, Column(18));
    AddSpeedBar(bars, "Fast", 0.83F, 1);
    // "Medium" has a second band, which goes into the track that `AddSpeedBar` gives back, so its
    // shares are measured along the same length. It ends at 0.77, before the green band starts at
    // 0.87.
    AddImage(AddSpeedBar(bars, "Medium", 0.87F, 1), "Slower", skins::Pill(52),
             {Between(0.63F, 0.77F), Fixed(52)}, kBlueTone.top);
    AddSpeedBar(bars, "Spin", 0.64F, 0.86F);
    // Covers 400 units in 0.2 seconds, where `DrawDelivery` takes 0.5 for about 200, so the finger
    // is plainly fast.
    AddSwipe(box, {{110, 570}, {110, 170}}, 0.2F);
}

void DrawCurve(SceneObject& box) {
    AddPhoto(box, art::BowlingStill());
    AddPitchMark(box, kGoodLength, kGood);
    AddArrow(box, {kSwipeStart + Vec2{-24, 20}, kGoodLength + Vec2{-36, 24}, -90});
    AddTag(box, "Moves left", {170, 510});
    AddTag(box, "Moves right", {740, 510}, kGoldText);
    // Mirrors the white arrow about x = 440: the ends lie 24 and 36 units to either side, and the
    // sign of the bow sets which way the middle bulges, here 90 units to the right.
    AddSwipe(box, {kSwipeStart + Vec2{24, 20}, kGoodLength + Vec2{36, 24}, 90}, 0.7F);
}

void DrawSlog(SceneObject& box) {
    AddPhoto(box, art::BowlingStill(), 0.35F);
    AddDial(box, {690, 450}, "flame", "Slog", kRedTone);
    AddTag(box, "His confidence", {220, 520});
    AddArrow(box, {{380, 514}, {496, 490}});
}

void DrawSetUp(SceneObject& box) {
    constexpr int kBalls = 4;
    AddDarkGround(box);
    for (int ball = 0; ball < kBalls; ++ball) {
        // The first three balls are alike and the last breaks the pattern: its emblem, bow,
        // colours and caption all change together. With four balls the columns stand at x = 140,
        // 355, 570 and 785.
        const bool surprise = ball == kBalls - 1;
        const float x = 140 + 215 * float(ball);
        const Stroke stroke{{x, 560}, {x, 270}, surprise ? 54.0F : -54.0F};
        if (surprise)
            AddImage(box, "Rays", Sprite("rays"), Around({x, 150}, Vec2{290}), kGold).motion =
                motions::Spin(20);
        AddImage(box, "Ball", Of(surprise ? Delivery::InSwing : Delivery::OutSwing),
                 Around({x, 150}, Vec2{150}));
        AddText(box, "Count", surprise ? "Now!" : std::to_string(ball + 1),
                kHeading.Colored(surprise ? kGoldText : kMuted), Around({x, 636}, {160, 70}));
        AddArrow(box, stroke, surprise ? kGoldText : kWhite);
    }
}

void DrawPlans(SceneObject& box) {
    AddPhoto(box, art::BowlingStill());
    // The faint markers are other places to pitch; they stay still and smaller, so that the
    // pulsing one, 1.2 times their size, is the one that catches the eye.
    for (const Vec2 faint : {Vec2{470, 250}, Vec2{340, 250}, Vec2{420, 600}})
        AddMark(box, kPlanMarker, faint, kMarkSize, kInk.WithAlpha(0.45F));
    AddMark(box, kPlanMarker, kGoodLength, kMarkSize * 1.2F, kInk).motion = motions::Pulse();
    AddTag(box, "Pitch it here", kGoodLength + Vec2{230, 0}, kGoldText);
    SceneObject& rim = AddPlate(box, "Rim", skins::Disc(), kPlate, Around({120, 120}, Vec2{170}));
    AddRoundFace(rim, "Face", "plan", "Plan", kBlueTone, Inset(8));
    AddImage(box, "Weakness", Of(Delivery::OutSwing), Around({120, 290}, Vec2{130}));
    AddTag(box, "Bowl this", {120, 396});
}

} // namespace dm::scenes::tips
