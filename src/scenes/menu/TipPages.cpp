/*
 * Holds the words of the batting and bowling tips and builds a page for each. The two tables pair
 * a title and three lines with a function that draws the picture; AddTipSet goes through a table,
 * and AddTipPage makes the card. All pages of a set lie in the same holder, with only the first
 * active. The caller gets references to them in page order and turns pages by switching which one
 * is active.
 */
#include "scenes/menu/TipPages.h"

#include "scenes/kit/Kit.h"
#include "scenes/menu/TipPictures.h"

namespace dm::scenes {
namespace {

using namespace theme;

// The size a page is designed for. The card keeps the width of 1008 but may stretch in height up
// to 1350 + 150 = 1500.
constexpr Vec2 kCardSize{1008, 1350};
// The panel starts half of this, 65, below the card's top, so the banner sits half above its edge.
// The column starts another 65 and a gap further down, and so just clears the banner.
constexpr float kBannerHeight = 130;

// The strings are literals, so a Tip owns nothing and the tables can be constexpr.
struct Tip {
    const char* name;
    const char* title;
    // Called once while the page is built, with the picture box as its parent. It is not checked
    // for null, so a tip cannot go without a picture.
    void (*draw)(SceneObject& box);
    // AddTipPage makes a line from each of the three without looking for null, so an entry must
    // fill them all.
    std::array<const char*, 3> lines;
};

// The order here is the order of the pages. The count is part of the type and must agree with the
// one that BuildBattingTips returns: a new tip means changing both, and the declaration in the
// header.
constexpr std::array<Tip, 6> kBattingTips{{
    {"SwipeTip",
     "Swipe to hit",
     tips::DrawShots,
     {"Swipe the way you want to hit, just before the ball reaches you.",
      "Play with the line: hit a ball on the right to the right, and one on the left to the left.",
      "Great timing sends it for six. Early or late, and you may be caught."}},
    {"PowerTip",
     "Power shots",
     tips::DrawPower,
     {"Tap POWER to hit in the air. Sixes come more easily, and so do misses.",
      "It runs on confidence. Boundaries fill the ring; once it is red, power switches off.",
      "With power on, a swipe straight down plays the reverse sweep."}},
    {"BlockTip",
     "Tap to block",
     tips::DrawBlock,
     {"Tap where the ball will reach you, and the bat goes there.",
      "Block when it is heading for your stumps and too good to hit.",
      "A block earns points and, with power off, builds confidence."}},
    {"RadarTip",
     "Find the gaps",
     tips::DrawRadar,
     {"The map shows the fielders. Tap it to pause for a closer look, and again to play on.",
      "After a shot, tap RUN for every run that you want to take.",
      "Tap DON'T RUN to stay in your crease, or to turn back."}},
    {"PointsTip",
     "Awesome points",
     tips::DrawPoints,
     {"Good cricket earns points, and winning earns many more.",
      "With power on, fours and runs off a shot earn none: go for six.",
      "Spend them on team levels, bats, bowling plans and more."}},
    {"SymbolsTip",
     "Read the bowler",
     tips::DrawSymbols,
     {"As he runs in, a symbol at the top left tells you what is coming.",
      "The ring on the pitch shows where it will land. The better the bowler, the vaguer it is.",
      "Some balls are disguised. Watch those all the way."}},
}};

// Seven tips, tied in the same way to the return type of BuildBowlingTips. An entry too many does
// not compile, but one too few leaves an empty Tip at the end, whose null draw would be called.
constexpr std::array<Tip, 7> kBowlingTips{{
    {"SwipeBowlTip",
     "Swipe to bowl",
     tips::DrawDelivery,
     {"Once WAIT has gone, swipe up the pitch.",
      "The ball lands where you lift your finger. Aim a few steps in front of him.",
      "A green mark is a fine ball, yellow is fair, and red is asking to be hit."}},
    {"SwipeDownTip",
     "Bouncers",
     tips::DrawBouncer,
     {"Swipe down, and lift low on the screen, to bang one in short.",
      "You may bowl two an over. The symbols at the bottom right count those left.",
      "Leave it to your quick bowlers: a spinner's short ball is a gift."}},
    {"SpeedTip",
     "Find your pace",
     tips::DrawSpeed,
     {"The faster you swipe, the faster you bowl.",
      "Land the needle in the green for the most swing or spin. A spinner can be too quick.",
      "Ease off into a medium pacer's blue band to bowl his slower ball."}},
    {"CurveTip",
     "Swing and spin",
     tips::DrawCurve,
     {"Bend your swipe, and the ball moves to the side that it bulges to.",
      "The bigger the bend, the more it swings or turns.",
      "Allow for the movement when you aim, or it may end up a wide."}},
    {"SlogTip",
     "Watch for the slog",
     tips::DrawSlog,
     {"The ring is the batsman's confidence. Runs fill it, and beating the bat drains it.",
      "When he is confident and needs runs, it lights up: he is going for power.",
      "A slogger hits more sixes but gives more chances. Hold your length."}},
    {"SetUpTip",
     "Set him up",
     tips::DrawSetUp,
     {"Move three or more balls in a row the same way.",
      "Then bend one the other way. He will find it far harder to score.",
      "A full toss spoils the trap, and you must start again."}},
    {"PlansTip",
     "Bowling plans",
     tips::DrawPlans,
     {"Every batsman has a weakness. Tap PLAN before you bowl to see it.",
      "Bowl the ball that is shown onto the boldest target for a better chance of his wicket.",
      "Each look uses up one plan. Buy more in the bat shop."}},
}};

// The number sits on a disc of fixed size, while the words are given no size of their own and take
// their place from the row.
void AddLine(SceneObject& column, int number, const char* words) {
    SceneObject& line = AddBox(column, "Line", {}, Row(kGap));
    SceneObject& disc = AddPlate(line, "Bullet", skins::Disc(), kGold, Square(60));
    AddText(disc, "Number", std::to_string(number), kName.Colored(kInk));
    AddText(line, "Words", words, kSentence.Left());
}

// The page is counted from 0 and is used both for the dots and for deciding whether the page
// starts active.
SceneObject& AddTipPage(SceneObject& holder, const Tip& tip, int page, int pageCount) {
    SceneObject& root = AddBox(holder, tip.name);
    FrameOf(root).designSize = kCardSize;
    SceneObject& card = AddBox(root, "Card", {Fixed(kCardSize.x), Stretch().UpTo(kCardSize.y + 150)});
    // The motion is set on the card and not on the root, so the root's own frame, with its design
    // size, stays as it is.
    FrameOf(card).motion = motions::Arrive({120, 0});

    SceneObject& panel = AddPanel(card, "Panel", {Stretch(), Stretch(kBannerHeight / 2, 0)});
    SceneObject& column =
        AddBox(panel, "Column", {Stretch(kMargin), Stretch(kBannerHeight / 2 + kGap, kGap)}, Column(16));
    // The picture is added first because the column stacks its children in order: picture, three
    // lines, dots.
    tip.draw(tips::AddPictureBox(column));
    int number = 0;
    // The number is raised before it is used, so the lines read 1, 2 and 3.
    for (const char* words : tip.lines) AddLine(column, ++number, words);
    // The dots count from 0 as well: the last of seven pages sets 6.
    AddPageDots(column, pageCount, Fixed(48)).SetValue(float(page));

    // Added after the panel so that it lies over the panel's top edge. AddBanner returns the text,
    // whose size is then set for the title.
    AddBanner(card, "TipTitle", tip.title, {Stretch(90), Top(0, kBannerHeight)}, kBlueTone).style.size = 96;
    root.SetActive(page == 0);
    return root;
}

// Count is deduced from the table, so the same code makes six pages or seven, and the result is as
// long as the table.
template <std::size_t Count>
std::array<Ref<SceneObject>, Count> AddTipSet(SceneObject& holder, const std::array<Tip, Count>& set) {
    std::array<Ref<SceneObject>, Count> pages;
    for (std::size_t page = 0; page < Count; ++page)
        pages[page] = AddTipPage(holder, set[page], int(page), int(Count));
    return pages;
}

} // namespace

// The objects stay in the holder, and the array only refers to them. Each call builds a new set,
// so call it once for a holder.
std::array<Ref<SceneObject>, 6> BuildBattingTips(SceneObject& holder) {
    return AddTipSet(holder, kBattingTips);
}

std::array<Ref<SceneObject>, 7> BuildBowlingTips(SceneObject& holder) {
    return AddTipSet(holder, kBowlingTips);
}

} // namespace dm::scenes
