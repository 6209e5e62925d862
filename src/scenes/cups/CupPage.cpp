/*
 * Lays out the page common to the cup panels: a shade holding a column of picture, banner and
 * whatever the caller adds. Column order is call order, so FinishPage comes after the page's own
 * content.
 */
#include "scenes/cups/BetweenPanels.h"
#include "tournaments/CupTables.h"

namespace dm::scenes::between {

using namespace theme;

CupPage AddBlankPage(SceneObject& canvas, std::string name, std::string title, const Tone& tone) {
    SceneObject& root = AddShade(canvas, std::move(name), skins::Gradient(kInk.WithAlpha(0.1F), kInk));
    SceneObject& column = AddPage(root, 1920, Column(kGap, {kMargin, kMargin}));
    // On the column, which leaves the root's own motion free for AddBracketPage to set.
    FrameOf(column).motion = motions::Arrive({0, 60});
    SceneObject& picture = AddBox(column, "Crown");
    AddBanner(column, "Title", std::move(title), Tall(150), tone).style.size = 120;
    root.SetActive(false);
    return {root, picture, column};
}

CupPage AddCupPage(SceneObject& canvas, std::string name, CupMode mode) {
    const CupPage page = AddBlankPage(canvas, std::move(name), cups::TitleOf(mode), ToneOf(mode));
    AddTrophyPicture(page.picture, mode, {}, 760);
    return page;
}

ui::Button& FinishPage(const CupPage& page) {
    return AddMainButton(page.column, "Continue", "Continue", {Fixed(720), Fixed(kButtonHeight)});
}

} // namespace dm::scenes::between
