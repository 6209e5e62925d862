/*
 * Checks the arithmetic that places boxes in a parent and the fitting of text to a room. Boxes are
 * compared by their edges, left, top, right and bottom, with y growing downwards. The parent spans
 * 100 to 1100 across and 200 to 800 down.
 */
#include "platform/ui/Layout.h"
#include "platform/ui/TextBlock.h"

#include <gtest/gtest.h>

namespace dm::ui {
namespace {

constexpr Box kParent{{100, 200}, {1000, 600}};

Vec4 Edges(const Box& box) {
    return {box.corner, box.corner + box.size};
}

TEST(Layout, PlacesKeepToTheirAnchors) {
    EXPECT_EQ(Edges(Place{Right(10, 50), Top(20, 30)}.Within(kParent)), Vec4(1040, 220, 1090, 250));
    // The width is capped at 400 and centred, giving 400 to 800. The height of 100 is centred at
    // 500 and moved down by 50.
    EXPECT_EQ(Edges(Place{Stretch(10).UpTo(400), Fixed(100, 50)}.Within(kParent)), Vec4(400, 500, 800, 600));
    // The scale applies to offsets and sizes alike: 10 and 50 become 5 and 25.
    EXPECT_EQ(Edges(Place{Left(10, 50), Bottom(0, 40)}.Within(kParent, 0.5F)), Vec4(105, 780, 130, 800));
}

TEST(Layout, ARowSharesWhatItsFixedChildrenLeave) {
    const Place children[] = {{Fixed(140)}, {Share(1), Fixed(100)}, {Share(3)}};
    // Padding takes 20, gaps 40 and the fixed child 140, which leaves 800 to share as 200 and 600.
    const auto boxes = Row(20, {10, 0}).Arrange(kParent, children);
    EXPECT_EQ(Edges(boxes[0]), Vec4(110, 200, 250, 800));
    EXPECT_EQ(Edges(boxes[1]), Vec4(270, 450, 470, 550));
    EXPECT_EQ(Edges(boxes[2]), Vec4(490, 200, 1090, 800));
}

TEST(Layout, AnOverfullColumnShrinksItsRowsInsteadOfSpilling) {
    const std::vector<Place> rows(4, {.y = Fixed(300)});
    // Four rows of 300 need 1200 but have 600, so each shrinks to 150.
    EXPECT_EQ(Edges(Column(0).Arrange(kParent, rows).back()), Vec4(100, 650, 1100, 800));
}

TEST(Layout, AGridFillsByRows) {
    const std::vector<Place> cells(3);
    // Three cells in two columns make two rows of (600 - 20) / 2 = 290. The last cell opens the
    // second row, at 200 + 290 + 20 = 510.
    EXPECT_EQ(Edges(Grid(2, 20).Arrange(kParent, cells).back()), Vec4(100, 510, 590, 800));
}

TEST(TextFitting, ATextShrinksOnlyWhenItMustAndThenFitsWhole) {
    constexpr TextStyle kStyle{.size = 100, .italic = true, .outline = 8, .drop = 8};
    const std::string text = "Overs bouncers depleted!";
    EXPECT_EQ(FitText(text, kStyle, {2000, 200}, 0.5F).lettering.size, 50);
    // The rooms are tight in width, in height and in both.
    for (const Vec2 room : {Vec2{400, 200}, Vec2{2000, 40}, Vec2{90, 30}}) {
        const FittedText fitted = FitText(text, kStyle, room, 1);
        EXPECT_EQ(fitted.lines, std::vector{text});
        EXPECT_LE(fitted.lettering.Rasterise(text).Width(), room.x);
        const Vec2 used = fitted.Extent() / room;
        EXPECT_LE(used.y, 1);
        // Guards against shrinking too far: the text must nearly fill the room in at least one
        // direction.
        EXPECT_GT(std::max(used.x, used.y), 0.8F);
    }
}

TEST(TextFitting, AWrappedTextBreaksAtSpacesBeforeItShrinks) {
    constexpr TextStyle kStyle{.font = Font::Body, .size = 40, .wraps = true};
    const std::string text = "Swipe the way you want to hit\nTap to block";
    const FittedText roomy = FitText(text, kStyle, {380, 400}, 1);
    EXPECT_EQ(roomy.lettering.size, 40);
    // The newline in the text stays a break, beside the one made at a space.
    EXPECT_EQ(roomy.lines, (std::vector<std::string>{"Swipe the way you", "want to hit", "Tap to block"}));
    EXPECT_LE(FitText(text, kStyle, {380, 90}, 1).Extent().y, 90);
}

} // namespace
} // namespace dm::ui
