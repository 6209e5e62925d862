/*
 * Turns a plain screen into a panel that the menu can open and close, and adds a count to a
 * screen's header. AddMenuPanel makes the screen and passes it to AttachPanel, which also takes
 * screens built elsewhere.
 */
#include "scenes/menu/MenuStage.h"

#include "platform/animation/PropAnimator.h"

namespace dm::scenes {

using namespace theme;

void AttachPanel(MainMenuScript& menu, const MenuPanel& panel, const Screen& screen) {
    // A MenuPanel holds pointers to members, so the same three lines fill the right fields of the
    // menu for whichever panel is passed.
    menu.*panel.object = screen.root;
    menu.*panel.group = screen.group;
    menu.*panel.controller = AddSlide(screen.root, panel.parameter, panel.openValue);
    // Closed panels are inactive, so the menu has to activate the root before its slide can be
    // seen.
    screen.root.SetActive(false);
}

Screen AddMenuPanel(const MenuStage& stage, const MenuPanel& panel, std::string name, std::string title) {
    const Screen screen = AddScreen(stage.screens, std::move(name), std::move(title));
    AttachPanel(stage.menu, panel, screen);
    return screen;
}

ui::Text& AddHeaderCount(const Screen& screen, Sprite emblem) {
    constexpr float kWidth = 264;
    constexpr float kHeight = 96;
    screen.title.style = screen.title.style.Left();
    // The title gives up its right side: the pill's 264 plus a margin and a gap. On the left it
    // stays clear of a margin, a button's width and a gap.
    screen.title.GetFrame().place.x = Stretch(kMargin + kTouchSize + kGap, kMargin + kWidth + kGap);
    SceneObject& pill = AddPlate(*screen.title.Object().Parent(), "CountPill", skins::Pill(kHeight), kInk,
                                 {Right(kMargin, kWidth), Top(kMargin + 12, kHeight)});
    AddImage(pill, "Emblem", std::move(emblem), {Left(14, 72), Fixed(72)});
    return AddText(pill, "Count", "", kName.Sized(58).Colored(kGoldText), {Stretch(92, 24), Stretch(8)});
}

} // namespace dm::scenes
