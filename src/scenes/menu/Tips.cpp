/*
 * Builds the "How to play" screen and hands its parts to the script that runs it. Two tabs stand
 * over two panels that share one box, and a button below leads to the next tip.
 */
#include "menus/TipsAndSettingsScript.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/menu/TipPages.h"

#include <tuple>

namespace dm::scenes {

using namespace theme;

void AddTips(const MenuStage& stage) {
    using S = TipsAndSettingsScript;
    S& tips = stage.tips;
    const Screen screen = AddScreen(stage.screens, "Tips", "How to play");
    // Built hidden; the script gets the root in the next line and can show it.
    screen.root.SetActive(false);
    tips.tipsMenu = screen.root;
    // Before a first match it leads on instead of back, so it is a cross.
    screen.back.Object().FindChild("Icon")->Get<ui::Image>()->sprite = skins::Icon("close");
    screen.back.OnPress(tips, &S::ExitTips);

    const auto tabs = AddChoices(screen.content, "Tabs", {"Batting", "Bowling"}, Tall(kTouchSize));
    tips.batTips = tabs[0]->OnChosen(tips, &S::TipsSwitchBat);
    tips.bowlTips = tabs[1]->OnChosen(tips, &S::TipsSwitchBowl);

    SceneObject& pages = AddBox(screen.content, "Pages");
    tips.batTipsPanel = AddBox(pages, "BattingTips");
    tips.bowlTipsPanel = AddBox(pages, "BowlingTips");
    // `tuple_cat` turns the array into a tuple that `tie` can take apart. A wrong number of pages
    // won't compile, but the order isn't checked, since all elements have one type: it must match
    // `BuildBattingTips`.
    std::tie(tips.swipeImg, tips.powerImg, tips.blockImg, tips.radarImg, tips.aPointsImg, tips.symbols) =
        std::tuple_cat(BuildBattingTips(*tips.batTipsPanel));
    std::tie(tips.swipeBowlImg, tips.swipeDownBowlImg, tips.speedBowlImg, tips.curveBowl, tips.powerBowlImg,
             tips.setupImg, tips.plansImg) = std::tuple_cat(BuildBowlingTips(*tips.bowlTipsPanel));
    AddMainButton(screen.content, "Next", "Next", Tall(kButtonHeight)).OnPress(tips, &S::NextTip).cue =
        ui::Cue::Swish;
}

} // namespace dm::scenes
