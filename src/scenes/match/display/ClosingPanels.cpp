/*
 * Builds the two panels that close a stretch of play, the result and the innings break. AddClosing
 * makes the frame that they share and hands back references to its parts; each panel's own
 * function then puts its script on the root, fills the crown and the content column, and gives the
 * script the texts to write to. Both roots start inactive and are handed to stage.referee, while
 * the button that leads on goes into MatchWidgets. The teams, the kind of match and the mini game
 * flag are read once, during building.
 */
#include "match/BetweenInningsScript.h"
#include "match/PanelBackdrop.h"
#include "match/ResultScript.h"
#include "scenes/match/display/Panels.h"
#include "state/GameManager.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

constexpr float kPageHeight = 1920;
constexpr float kCrownHeight = 344; ///< the room over the banner
constexpr float kBannerHeight = 172;
constexpr float kFullPanelHeight = 1160;
constexpr float kWellHeight = 148;

/// The shape that both panels share: a crown, a banner, a panel under it and the button that leads on.
struct Closing {
    SceneObject& root;
    SceneObject& crown;
    ui::Text& headline;
    SceneObject& content; ///< a column
    ui::Button& onward;
};

Closing AddClosing(SceneObject& canvas, const char* name, const char* buttonName, const char* buttonLabel,
                   float panelHeight) {
    SceneObject& root = AddShade(canvas, name, skins::Gradient(kInk.WithAlpha(0.35F), kInk));
    FrameOf(root).motion = motions::FadeIn();
    // Only the panel's share of the card varies: 1920 - 1160 leaves 760 for the crown, the banner
    // and the button. A panel of 700 thus gives a card of 1460, and a full one the whole 1920.
    const float height = kPageHeight - kFullPanelHeight + panelHeight;
    SceneObject& page = AddBox(AddPage(root, kPageHeight), "Card", Tall(height));

    AddImage(page, "Rays", Sprite("rays"), {Fixed(1100), At(0, 1100, 230)}, kWhite.WithAlpha(0.2F)).motion =
        motions::Spin(8);
    SceneObject& crown = AddBox(page, "Crown", {Stretch(), Top(0, kCrownHeight)});
    const float panelTop = kCrownHeight + kBannerHeight;
    // The panel starts 60 above the banner's foot, at 456, and is 60 taller to make up for it, so
    // its top edge is tucked under the banner. The content takes the same 60 as extra inset at the
    // top.
    SceneObject& panel = AddPanel(page, "Panel", {Stretch(60), Top(panelTop - 60, panelHeight + 60)});
    SceneObject& content =
        AddBox(panel, "Content", {Stretch(kMargin), Stretch(60 + kMargin, kMargin)}, Column(30));
    ui::Text& headline =
        AddBanner(page, "Headline", "", {Stretch(kMatchMargin), Top(kCrownHeight, kBannerHeight)});
    ui::Button& onward =
        AddMainButton(page, buttonName, buttonLabel, {Fixed(720), Bottom(48, kButtonHeight)});
    root.SetActive(false);
    return {root, crown, headline, content, onward};
}

// Returns the text and not the well around it; AddResultPanel reaches the well as the text's
// parent. The text starts at 146, clear of the emblem, which ends at 28 + 96 = 124.
ui::Text& AddReward(SceneObject& row, const std::string& name, const char* emblem, Color color) {
    SceneObject& well = AddWell(row, name + "Well", {Stretch().UpTo(480)});
    AddImage(well, "Emblem", Sprite(emblem), {Left(28, 96), Fixed(96)});
    ui::Text& text =
        AddText(well, name, "", kName.Sized(84).Colored(color).Left(), {Stretch(146, 16), Stretch(12)});
    text.captionStyle = kCaption.Left();
    return text;
}

void AddResultStars(SceneObject& crown, ResultScript& script) {
    constexpr float kSecondsApart = 0.22F;
    for (std::size_t index = 0; index < script.resultStars.size(); ++index) {
        const float side = float(index) - 1;
        const float size = side == 0 ? 236 : 184;
        ui::Image& star = AddStar(crown, "Star" + std::to_string(index + 1),
                                  {Fixed(size, side * 222), At(0, size, side == 0 ? 182 : 234)});
        // The turn goes on the parent, so that the star and what holds it tilt together, by -14, 0
        // and 14.
        FrameOf(*star.Object().Parent()).rotation = side * 14;
        star.motion = motions::Pop(kSecondsApart * float(index + 1));
        script.resultStars[index] = star;
    }
}

// Entry n of miniIconImage belongs to Challenge(n). The holder has no row or column, so all the
// pictures lie in the same place, one over another.
void AddChallengeIcons(SceneObject& content, ResultScript& script, bool shown) {
    constexpr Vec2 kSize{720, 420};
    SceneObject& holder = AddBox(content, "Challenge");
    for (std::size_t index = 0; index < script.miniIconImage.size(); ++index) {
        const auto challenge = emblems::Challenge(index);
        const Sprite picture = skins::Composed(
            TitleOf(challenge), kSize,
            {{{Fixed(300), Top(0, 300)}, Of(challenge)},
             {.place = {Stretch(), Bottom(0, 100)}, .words = TitleOf(challenge), .style = kName.Sized(96)}});
        script.miniIconImage[index] =
            AddImage(holder, TitleOf(challenge), picture, {Fixed(kSize.x), Fixed(kSize.y)});
    }
    holder.SetActive(shown);
}

} // namespace

void AddResultPanel(const Display& display) {
    constexpr float kChallengePanelHeight = 700;
    const bool challenge = GameManager::Instance().miniGame;
    const Closing panel = AddClosing(display.canvas, "Result", "ResultContinue", "Continue",
                                     challenge ? kChallengePanelHeight : kFullPanelHeight);
    auto& script = panel.root.Add<ResultScript>();
    script.result = panel.headline;
    // The bottles have no winner to name.
    if (display.IsBottles()) AddText(panel.headline.Object(), "Title", "Over complete", kBanner);
    AddResultStars(panel.crown, script);

    SceneObject& rewards = AddBox(panel.content, "Rewards", Tall(kWellHeight), Row(kGap));
    script.pointsResult = AddReward(rewards, "PointsWon", "coin", kGoldText);
    script.rankPointsResult = AddReward(rewards, "RankingWon", "ranking", kWhite);
    // Goes through the parent to hide the emblem and the well along with the number.
    script.rankPointsResult->Object().Parent()->SetActive(!challenge);
    script.scorecardPanel = AddScoreSheet(panel.content, script.scoreSheet);
    AddChallengeIcons(panel.content, script, challenge);

    panel.root.Add<PanelBackdrop>().camera = display.stage.backdropCam;
    display.stage.referee->resultPanel = panel.root;
    display.widgets.resultContinue = panel.onward;
}

void AddInningsBreak(const Display& display) {
    const Closing panel =
        AddClosing(display.canvas, "InningsBreak", "NextInnings", "Next innings", kFullPanelHeight);
    auto& script = panel.root.Add<BetweenInningsScript>();
    script.justBattedTeam = panel.headline;
    const GameManager& game = GameManager::Instance();
    // The badge is that of the side that has just batted: the player's team in a batting match,
    // the opposition in a bowling one.
    if (!display.IsBottles())
        AddTeamBadge(panel.crown, display.PlayerBats() ? game.myTeam : game.opposition,
                     {Fixed(270), Bottom(24, 270)});

    SceneObject& well = AddWell(panel.content, "TotalWell", Tall(kWellHeight));
    // The caption stops 300 short of the right edge and the total reaches 34 + 260 = 294 from it,
    // which keeps them 6 apart.
    AddText(well, "Caption", "Innings total", kHeading.Colored(kMuted).Left(), {Stretch(kMargin, 300)});
    script.battingTeamScore =
        AddText(well, "Total", "", kName.Sized(124).Colored(kGoldText).Right(), {Right(34, 260)});
    AddScoreSheet(panel.content, script.scoreSheet);

    panel.root.Add<PanelBackdrop>().camera = display.stage.backdropCam;
    display.stage.referee->InningsBreakPanel = panel.root;
    display.widgets.nextInnings = panel.onward;
}

} // namespace dm::scenes::display
