/*
 * Builds the knock-out pages of the three cups that have them, and the notice for a player who is
 * out. A bracket page stacks its rounds from top to bottom, with gold lines leading from one to
 * the next, and ends with the final and a button. The team labels made on the way are written
 * straight into the script's fields, so that the teams can be filled in later. The notice differs:
 * it takes its team and cup from the game's state while it is being built.
 */
#include "scenes/cups/BetweenPanels.h"
#include "state/GameManager.h"
#include "tournaments/CupTables.h"

#include <fmt/format.h>

namespace dm::scenes::between {
namespace {

using namespace theme;
using Script = BetweenMatchesScript;

constexpr float kCardHeight = 360;
constexpr float kLinkHeight = 56;
constexpr float kLinkThickness = 6;

/// A knock-out match, and the script's labels for its two sides.
struct Tie {
    // The title serves as both the card's object name and its heading. The two labels are
    // references so that AddTieCard can assign the new rows to the script's own fields.
    const char* title;
    TeamLabel& first;
    TeamLabel& second;
};

void AddTieCard(SceneObject& row, const Tie& tie) {
    SceneObject& card = AddPanel(row, tie.title, {Stretch().UpTo(700)}, Column(4, Vec2{18}));
    AddCardTitle(card, tie.title, kMuted);
    AddBox(card, "Gap", Tall(6));
    tie.first = AddTeamRow(card, "First", 0, 96, true);
    AddText(card, "Versus", "VS", kName.Sized(36).Colored(kGoldText), Tall(34));
    tie.second = AddTeamRow(card, "Second", 0, 96, true);
}

/// The lines from one card or two down to what follows.
void AddLinks(SceneObject& round, bool fromTwo) {
    // The box starts at the bottom of the cards and hangs kGap below the round, across the gap the
    // column leaves before its next item. Without the negative offset the lines would stop short
    // of the next card.
    SceneObject& links = AddBox(round, "Links", {Stretch(), Bottom(-kGap, kLinkHeight + kGap)});
    const auto addLine = [&](Place place) { AddImage(links, "Line", {}, place, kGold); };
    // The stem down to the next item: full height under a single card, but the lower half under
    // two, where the upper half belongs to their own lines.
    addLine({Fixed(kLinkThickness), Between(fromTwo ? 0.5F : 0, 1)});
    if (!fromTwo) return;
    // The crossbar runs between the quarter points, which are the middles of the row's two halves.
    // It is longer by half a line, 3, at both ends, so that it closes the corners with the two
    // upright lines.
    addLine({{0.25F, 0.75F, -kLinkThickness / 2, kLinkThickness / 2}, Fixed(kLinkThickness)});
    for (const float side : {0.25F, 0.75F}) addLine({At(side, kLinkThickness), Between(0, 0.5F)});
}

SceneObject& AddRound(SceneObject& column, std::string name, std::initializer_list<Tie> ties) {
    // The cards take the upper 360 of the 416 and the links the remaining 56, so the next item in
    // the column cannot slide under the lines.
    SceneObject& round = AddBox(column, std::move(name), Tall(kCardHeight + kLinkHeight));
    AddLinks(round, ties.size() > 1);
    SceneObject& row = AddBox(round, "Ties", {Stretch(), Top(0, kCardHeight)}, Row(kGap));
    for (const Tie& tie : ties) AddTieCard(row, tie);
    return round;
}

// Both labels are outputs: they are overwritten with the new crests, which read "To be decided"
// until a team is shown.
void AddFinal(SceneObject& column, TeamLabel& player, TeamLabel& other) {
    SceneObject& card = AddPanel(column, "Final", Tall(460), Column(12, Vec2{18}));
    AddCardTitle(card, "Final");
    SceneObject& sides = AddBox(card, "Sides", {}, Row(8, {12, 0}));
    player = AddTeamCrest(sides, "Player");
    AddText(sides, "Versus", "VS", kShout, {Fixed(130), Stretch(0, 70)});
    other = AddTeamCrest(sides, "Opponent");
}

CupPage AddBracketPage(SceneObject& canvas, std::string name, CupMode mode, SceneObject& table) {
    const CupPage page = AddCupPage(canvas, std::move(name), mode);
    // Set on the table's root, not the bracket's: the table is what gives way. The dereference in
    // the callers needs the table panel to be in the script already.
    FrameOf(table).motion = motions::GiveWayTo({page.root});
    return page;
}

void AddWorldBracket(SceneObject& canvas, Script& script) {
    const CupPage page = AddBracketPage(canvas, "WorldBracket", CupMode::WorldTrophy, *script.WCPanel);
    script.WCPanelFinals = page.root;
    script.semiFinals = AddRound(page.column, "SemiFinals",
                                 {{"Semi-final 1", script.playoffMyTeam, script.playoffOpposition},
                                  {"Semi-final 2", script.otherPlayoffA, script.otherPlayoffB}});
    AddFinal(page.column, script.finalMyTeam, script.finalTeam);
    FinishPage(page).OnPress(script, &Script::Finals);
}

void AddTopEightBracket(SceneObject& canvas, Script& script) {
    const CupPage page = AddBracketPage(canvas, "TopEightBracket", CupMode::TopEight, *script.TopPanel);
    script.TopPanelFinals = page.root;
    // One tie makes AddRound draw a single straight line to the final instead of the fork.
    script.t8Playoff =
        AddRound(page.column, "PlayOff", {{"Play-off", script.t8OtherPlayoffA, script.t8OtherPlayoffB}});
    AddFinal(page.column, script.t8FinalMyTeam, script.t8FinalOpposition);
    FinishPage(page).OnPress(script, &Script::T8Finals);
}

void AddLeagueBracket(SceneObject& canvas, Script& script) {
    const CupPage page = AddBracketPage(canvas, "LeagueBracket", CupMode::Apl, *script.APLPanel);
    script.APLPanelFinals = page.root;
    // The order of these calls is the order down the page, and the links assume it: the fork under
    // the first two cards ends at the second play-off, whose straight line ends at the final.
    script.aplFirstPlayoffs = AddRound(page.column, "FirstPlayOffs",
                                       {{"Qualifier", script.aplPlayoffA, script.aplPlayoffB},
                                        {"Eliminator", script.aplOtherPlayoffA, script.aplOtherPlayoffB}});
    script.aplSecondPlayoff =
        AddRound(page.column, "SecondPlayOff",
                 {{"Second play-off", script.aplSecondPlayoffA, script.aplSecondPlayoffB}});
    AddFinal(page.column, script.aplFinalMyTeam, script.aplFinalOpposition);
    FinishPage(page).OnPress(script, &Script::APLFinals);
}

} // namespace

void AddBrackets(SceneObject& canvas, Script& script) {
    AddWorldBracket(canvas, script);
    AddTopEightBracket(canvas, script);
    AddLeagueBracket(canvas, script);
}

void AddKnockedOutNotice(SceneObject& canvas, Script& script) {
    const GameManager& game = GameManager::Instance();
    const CupPage page = AddBlankPage(canvas, "KnockedOut", "Knocked out", kRedTone);
    AddImage(page.picture, "Wicket", Sprite("broken-wicket"), {Fixed(520), Bottom(40, 520)}).motion =
        motions::Pop();

    SceneObject& panel = AddPanel(page.column, "Panel", Tall(640), Column(kGap, Vec2{kMargin}));
    AddCardTitle(panel, "Beaten by", kMuted);
    // Read once, at building time, so the opposition must be set before the scene is built. Zero
    // or a negative number is raised to team 1.
    AddTeamCrest(panel, "Winner", Tall(290)).Show(std::max(1, game.opposition));
    AddText(
        panel, "Words",
        fmt::format("That is the end of your {} run.\nBetter luck next time.", cups::TitleOf(game.cupMode)),
        kSentence, Tall(120));
    script.KnockedOutPanel = page.root;
    FinishPage(page).OnPress(script, &Script::StartLoadMainMenu);
}

} // namespace dm::scenes::between
