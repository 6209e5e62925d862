/*
 * Builds the match's side menu: a shade, a drawer that slides in from the left, the button that
 * opens and closes it, and the dialog that asks before leaving. One animated value, isHidden,
 * moves the drawer and fades the shade together. Resume calls the same OpenSideMenu as the menu
 * button, while Exit opens the dialog and "Play on" closes it. The swipe guide switch and "Leave"
 * get no handler here and are passed on through display.widgets.
 */
#include "platform/animation/PropAnimator.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

constexpr float kWidth = 780;
constexpr float kTallestRow = 136;
constexpr float kSlideSeconds = 0.3F;
constexpr float kDimming = 0.6F;

void SlideOnIsHidden(UIScript& script, ui::Image& shade, ui::Frame& drawer) {
    auto& slide = script.sideMenu->Add<PropAnimator>();
    slide.parameter = "isHidden";
    slide.onSeconds = slide.offSeconds = kSlideSeconds;
    slide.inRealTime = true; // the zoomed radar may have stopped the game
    slide.show = [&shade, &drawer](float hidden) {
        const float shown = motions::EaseOut(1 - hidden);
        shade.color = kInk.WithAlpha(kDimming * shown);
        // Fully hidden, the shade is switched off and not just left transparent.
        shade.Object().SetActive(shown > 0);
        // At shown = 0 the shift equals the drawer's whole width, which puts it just beyond the
        // left edge.
        drawer.shift.x = -kWidth * (1 - shown);
    };
    // The parameter means hidden, so true is the closed state, and the menu starts closed.
    slide.JumpTo(true);
    script.sideMenuPanel = slide;
}

void AddBatsmen(const Display& display, SceneObject& column) {
    UIScript& script = display.script;
    SceneObject& sheet = AddScoreSheet(column, script.scoreSheet);
    for (std::size_t index = 0; index < ScoreSheet::kRows; ++index) {
        // Relies on AddScoreSheet adding its rows as the list's children in index order.
        SceneObject& row = *sheet.Children()[index];
        script.inBatIndicator[index] = AddIcon(row, "bat", {Right(150, 44), Fixed(44)}, kGoldText);
        // Rows share the column's height, but a row never grows beyond 136 units.
        FrameOf(row).place.y = Stretch().UpTo(kTallestRow);
        // The bottles game switches the rows off one by one; the list itself stays active in the
        // column.
        row.SetActive(!display.IsBottles());
    }
}

void AddPlansCount(const Display& display, SceneObject& column) {
    SceneObject& well = AddWell(column, "PlansLeft", Tall(kRowHeight));
    AddIcon(well, "plan", {Left(26, 48), Fixed(48)}, kGoldText);
    // The right inset of 160 leaves room for the count, which takes 34 + 120 = 154.
    AddText(well, "Caption", "Bowling plans", kBody.Left(), {Stretch(100, 160)});
    display.script.BowlPlansAmount = AddText(well, "Count", "", kName.Sized(58).Right(), {Right(34, 120)});
    // Built for other kinds of match too and then switched off, so BowlPlansAmount is set in any
    // case.
    well.SetActive(display.stage.kind == MatchKind::Bowling);
}

void AddActions(const Display& display, SceneObject& column) {
    SceneObject& row = AddBox(column, "Actions", Tall(kTouchSize + kLip), Row(16));
    AddButton(row, "Exit", {.label = "Exit", .tone = kRedTone, .size = 60}, {Share(0.7F)})
        .OnPress(display.script, &UIScript::OpenPopUp);
    display.widgets.swipeGuideButton = AddButton(
        row, "SwipeGuideSwitch", {.label = "Swipe guide", .tone = kBlueTone, .size = 60}, {Share(1.25F)});
    AddButton(row, "Resume", {.label = "Resume", .tone = kGoldTone, .size = 60})
        .OnPress(display.script, &UIScript::OpenSideMenu);
}

SceneObject& AddDrawer(const Display& display, SceneObject& menu) {
    SceneObject& drawer = AddShade(menu, "Drawer", {}, kPanel);
    FrameOf(drawer).place = {Left(0, kWidth)};
    AddImage(drawer, "Edge", {}, {Right(0, 6)}, kGold);
    // The left inset of 172 keeps the title clear of the menu button, which lies over the drawer
    // at the same height.
    AddText(drawer, "Title", display.IsBottles() ? "Paused" : "Scorecard",
            kShout.Sized(96).Colored(kWhite).Left(),
            {Stretch(172, kMargin), Top(kMatchMargin, kTouchSize + kLip)});

    SceneObject& column =
        AddBox(drawer, "Content", {Stretch(kMatchMargin, 30), Stretch(176, kMatchMargin)}, Column(16));
    AddBatsmen(display, column);
    AddPlansCount(display, column);
    AddActions(display, column);
    return drawer;
}

void AddExitDialog(const Display& display) {
    const Dialog dialog = AddDialog(display.canvas, "ExitDialog", "Leave the match?", 120);
    AddText(dialog.content, "Question", "Are you sure you want to\ngo back to the main menu?", kSentence);
    AddButton(dialog.buttons, "Stay", {.label = "Play on", .tone = kGreenTone})
        .OnPress(display.script, &UIScript::ClosePopUp);
    display.widgets.confirmExit = AddButton(dialog.buttons, "Leave", {.label = "Leave", .tone = kRedTone});
    display.script.doubleCheckExit = dialog.root;
}

} // namespace

void AddSideMenu(const Display& display) {
    UIScript& script = display.script;
    SceneObject& menu = AddBox(display.canvas, "SideMenu");
    // Has to come before SlideOnIsHidden, which reads it back.
    script.sideMenu = menu;
    // Added before the drawer, so that the drawer lies over it.
    ui::Image& shade = *AddShade(menu, "Shade", {}).Get<ui::Image>();
    SlideOnIsHidden(script, shade, FrameOf(AddDrawer(display, menu)));

    // Over the menu, so that it also closes it.
    display.stage.referee->sideMenuButton =
        AddIconButton(display.canvas, "Menu", "menu",
                      {Left(kMatchMargin, kTouchSize), Top(kMatchMargin, kTouchSize + kLip)})
            .OnPress(script, &UIScript::OpenSideMenu);
    // Comes last on the canvas, so that the dialog covers both the menu and its button.
    AddExitDialog(display);
}

} // namespace dm::scenes::display
