/*
 * Builds the first panel of each cup: a table for three of them, a ladder for the fourth and a
 * score for the series. The three tables and the ladder go through AddTable, whose shape decides
 * the rows and whether there are points, and then AddOutlook for the strip below. The panels,
 * labels and strips are handed to the script, which fills them and whose methods the Continue
 * buttons call.
 */
#include "scenes/cups/BetweenPanels.h"
#include "tournaments/CupStages.h"

#include <fmt/format.h>

namespace dm::scenes::between {
namespace {

using namespace theme;
using Script = BetweenMatchesScript;

constexpr float kPadding = 24;
constexpr float kHeadHeight = 52;
constexpr float kStripHeight = 136;

// What sets one table apart from another. The number of qualifiers also switches the head, the
// points and the green marks on or off.
struct TableShape {
    int rows;
    float rowHeight;
    int qualifiers; ///< 0 for the ladder, which has no points either.
};

void AddTableHead(SceneObject& panel, int qualifiers) {
    SceneObject& head = AddBox(panel, "Head", Tall(kHeadHeight));
    const ui::Span line = Stretch(0, 12);
    AddText(head, "Rule", fmt::format("The top {} go through", qualifiers), kCaption.Left(),
            {Stretch(20), line});
    AddText(head, "Points", "Points", kCaption.Right(), {Stretch(24), line});
}

// Returns the labels in table order, so the team in place 1 is at index 0.
std::vector<TeamLabel> AddTable(SceneObject& column, const TableShape& shape) {
    const bool hasPoints = shape.qualifiers > 0;
    // The panel does not grow with its rows, so the height is summed here. Five rows of 112 with a
    // head give 560 + 48 + 52 = 660; the ladder's fourteen of 72, without one, give 1008 + 48 =
    // 1056.
    const float height = float(shape.rows) * shape.rowHeight + 2 * kPadding + (hasPoints ? kHeadHeight : 0);
    SceneObject& panel = AddPanel(column, "Table", Tall(height), Column(0, Vec2{kPadding}));
    if (hasPoints) AddTableHead(panel, shape.qualifiers);

    std::vector<TeamLabel> labels;
    for (int place = 1; place <= shape.rows; ++place) {
        // The reference is good until the next emplace_back may move the vector's storage, so it
        // must not be kept beyond this pass of the loop.
        TeamLabel& label = labels.emplace_back(
            AddTeamRow(panel, "Row" + std::to_string(place), place, shape.rowHeight, place % 2 == 1));
        // AddTeamRow returns the label alone, so the row is reached as the parent of its name.
        // Nesting the name deeper in CupKit would put the points and the mark in the wrong box.
        SceneObject& row = *label.name->Object().Parent();
        if (hasPoints)
            label.points = AddText(row, "Pts", "", kName.Sized(66).Right(), {Right(34, 100), Stretch(4)});
        // Places start at 1, so with 0 qualifiers no row is marked.
        if (place <= shape.qualifiers)
            AddImage(row, "Through", skins::Pill(8), {Left(10, 8), Stretch(18)}, kGreenTone.top);
    }
    return labels;
}

// Given no place of its own, a verdict fills its strip and covers what lies there once it is made
// active.
SceneObject& AddVerdict(SceneObject& strip, std::string name, const std::string& icon, const Tone& tone,
                        std::string words) {
    SceneObject& verdict = AddPlate(strip, std::move(name), skins::Rounded(), tone.lip);
    AddImage(verdict, "Emblem", skins::Badge(icon, tone), {Left(24, 96), Fixed(96)});
    AddText(verdict, "Words", std::move(words), kHeading, {Stretch(140, 48), Stretch(12)});
    verdict.SetActive(false);
    return verdict;
}

// Three alternatives share one strip without a flow, so they lie on top of each other: the next
// match, going through, and being out. All start inactive, and the script is meant to have one
// showing at a time.
CupOutlook AddOutlook(SceneObject& column, const std::string& nextStage) {
    SceneObject& strip = AddBox(column, "Outlook", Tall(kStripHeight));
    SceneObject& next = AddPanel(strip, "Next");
    ui::Text& number =
        AddText(next, "Match", "", kName.Sized(54).Colored(kMuted).Left(), {Left(kMargin, 260)});
    AddText(next, "Versus", "VS", kShout.Sized(64), {Left(310, 90)});
    const TeamLabel opponent =
        AddTeamRow(AddBox(next, "Side", {Stretch(410, 16)}), "Opponent", 0, 116, false);
    next.SetActive(false);
    return {next, number, opponent,
            AddVerdict(strip, "Through", "check", kGreenTone, "Through to the " + nextStage),
            AddVerdict(strip, "Out", "close", kRedTone, "Knocked out of the cup")};
}

void AddWorldTable(SceneObject& canvas, Script& script) {
    const CupPage page = AddCupPage(canvas, "WorldTable", CupMode::WorldTrophy);
    // Both choices share the single table below: they call the script instead of switching between
    // two panels, so the five labels have to serve either pool.
    const auto pools = AddChoices(page.column, "Pools", {"Your pool", "Other pool"}, Tall(kTouchSize));
    pools[0]->OnChosen(script, &Script::togglePoolA).SetOn(true);
    pools[1]->OnChosen(script, &Script::togglePoolB);
    script.WCPanel = page.root;
    script.pATeams = AddTable(page.column, {5, 112, cups::kWorldQualifiers});
    script.nextTeam = AddOutlook(page.column, "semi-finals");
    FinishPage(page).OnPress(script, &Script::WorldCup);
}

void AddTopEightTable(SceneObject& canvas, Script& script) {
    const CupPage page = AddCupPage(canvas, "TopEightTable", CupMode::TopEight);
    script.TopPanel = page.root;
    script.t8Teams = AddTable(page.column, {8, 98, cups::kTopEightQualifiers});
    script.nextT8Team = AddOutlook(page.column, "knock-outs");
    FinishPage(page).OnPress(script, &Script::T8Cup);
}

void AddLeagueTable(SceneObject& canvas, Script& script) {
    const CupPage page = AddCupPage(canvas, "LeagueTable", CupMode::Apl);
    script.APLPanel = page.root;
    script.aplTeams = AddTable(page.column, {8, 98, cups::kLeagueQualifiers});
    script.nextAplTeam = AddOutlook(page.column, "play-offs");
    FinishPage(page).OnPress(script, &Script::APLCup);
}

void AddLadder(SceneObject& canvas, Script& script) {
    const CupPage page = AddCupPage(canvas, "Ladder", CupMode::RuleThemAll);
    script.RulePanel = page.root;
    // With 0 qualifiers there is no head and the labels' points stay unset, so code that fills the
    // ladder must not write to them.
    script.ruleTeamsList = AddTable(page.column, {14, 72, 0});
    script.nextRuleTeam = AddOutlook(page.column, "top");
    FinishPage(page).OnPress(script, &Script::RuleThemAll);
}

void AddSeriesScore(SceneObject& canvas, Script& script) {
    constexpr ui::TextStyle kWins = kShout.Sized(240);
    const CupPage page = AddCupPage(canvas, "SeriesScore", CupMode::Series);
    SceneObject& panel = AddPanel(page.column, "Score", Tall(640));
    // The two halves of the panel, with a margin at both ends. Crest and figure use the same span,
    // which keeps each score centred under its team.
    const ui::Span left{0, 0.5F, kMargin, -kMargin};
    const ui::Span right{0.5F, 1, kMargin, -kMargin};
    const ui::Span figures = Bottom(40, 240);
    script.SeriesPanel = page.root;
    script.myTeamSeries = AddTeamCrest(panel, "Player", {left, Top(44, 290)});
    script.oppTeamSeries = AddTeamCrest(panel, "Opponent", {right, Top(44, 290)});
    script.noWins = AddText(panel, "Wins", "", kWins, {left, figures});
    script.oppNoWins = AddText(panel, "Losses", "", kWins.Colored(kWhite), {right, figures});
    // Level with the middle of the figures: they run from 40 to 280 above the bottom, centre 160,
    // and the dash from 152 to 168.
    AddImage(panel, "Dash", skins::Pill(16), {Fixed(72), Bottom(152, 16)}, kMuted);

    SceneObject& strip = AddPanel(page.column, "Outlook", Tall(kStripHeight));
    AddText(strip, "Caption", "Matches left", kHeading.Colored(kMuted).Left(), {Stretch(48, 200)});
    script.gamesLeft = AddText(strip, "MatchesLeft", "", kName.Sized(100).Right(), {Right(48, 140)});
    // Added last, over the caption and the count, which it hides when the series is lost.
    script.seriesLost = AddVerdict(strip, "Out", "close", kRedTone, "Series lost");
    FinishPage(page).OnPress(script, &Script::Series);
}

} // namespace

// The world, top-eight and league builders store the panels that AddBrackets later dereferences.
// The ladder and the series have no bracket to follow them.
void AddTables(SceneObject& canvas, Script& script) {
    AddWorldTable(canvas, script);
    AddTopEightTable(canvas, script);
    AddLadder(canvas, script);
    AddSeriesScore(canvas, script);
    AddLeagueTable(canvas, script);
}

} // namespace dm::scenes::between
