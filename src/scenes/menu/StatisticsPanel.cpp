/*
 * Builds the career screen: match results on top, then cups and series won, then a section each
 * for batting and bowling. The helpers lay out a captioned number and give back its text, which is
 * empty at first and is stored in a field of StatsManager. That script sits on the panel's own
 * root and is made before the rows, since they fill its fields.
 */
#include "scenes/menu/MenuStage.h"
#include "state/StatsManager.h"

namespace dm::scenes {
namespace {

using namespace theme;

/// A large number on a button's colours.
ui::Text& AddResultCount(SceneObject& row, const char* caption, const Tone& tone) {
    // The caption is also the name of the plate, so renaming what is shown renames the object too.
    // The colour comes from the banner sprite, and white is passed as the plate's own colour.
    SceneObject& band = AddPlate(row, caption, skins::Banner(tone), kWhite);
    ui::Text& count =
        AddText(band, "Value", "", kShout.Sized(130).Colored(kWhite), {Stretch(44), Top(16, 130)});
    AddText(band, "Caption", caption, kBanner.Sized(54).Colored(kWhite),
            {Stretch(24, 44), Bottom(kLip + 12, 54)});
    return count;
}

// Smaller than a result: the emblem takes the left 112 and the number and caption start at 128,
// one just above the middle and the other below it.
ui::Text& AddTally(SceneObject& row, const char* caption, Sprite emblem) {
    SceneObject& tile = AddPlate(row, caption, skins::Rounded(), kRow);
    AddImage(tile, "Emblem", std::move(emblem), {Left(16, 96), Fixed(96)});
    ui::Text& count =
        AddText(tile, "Value", "", kHeading.Sized(80).Left(), {Stretch(128, 12), Fixed(76, -18)});
    AddText(tile, "Caption", caption, kCaption.Left(), {Stretch(128, 8), Fixed(38, 40)});
    return count;
}

/// A career best, and whose it is.
void AddRecord(SceneObject& row, const char* caption, Ref<ui::Text>& figure, Ref<ui::Text>& holder) {
    // Two texts are made at once, so they are written to the caller's fields by reference and not
    // returned. The figure comes first and the holder second; both are of the same type, so the
    // compiler will not notice a swap.
    SceneObject& well = AddWell(row, caption, {}, Column(4, {kGap, 12}));
    AddText(well, "Caption", caption, kCaption.Sized(34), Tall(42));
    figure = AddText(well, "Value", "", kHeading.Sized(124).Colored(kGoldText), Tall(116));
    holder = AddText(well, "Holder", "", kName.Sized(46), Tall(46));
}

// The two rows of a section, held by reference. The boxes belong to the scene, so a Section can be
// dropped once it is filled.
struct Section {
    SceneObject& records;
    SceneObject& tallies;
};

Section AddSection(SceneObject& column, const std::string& title) {
    // The content is inset within the panel, with kLip added at the bottom so that it stays clear
    // of the panel's lower edge.
    SceneObject& content =
        AddBox(AddPanel(column, title), "Content", {Stretch(kGap), Stretch(16, kGap + kLip)}, Column(16));
    AddHeading(content, title);
    // Records and tallies share the height left under the heading 5 to 3, so of 400 the records
    // would get 250 and the tallies 150.
    return {AddBox(content, "Records", {Stretch(), Share(5)}, Row(16)),
            AddBox(content, "Tallies", {Stretch(), Share(3)}, Row(16))};
}

void AddBatting(SceneObject& column, StatsManager& stats) {
    const Section batting = AddSection(column, "Batting");
    AddRecord(batting.records, "Best score", stats.bestScoreText, stats.bestBatsminText);
    // The field names do not follow one pattern. Here BestTotal takes the figure and BestTotalText
    // the holder, whereas above it is bestScoreText that takes the figure.
    AddRecord(batting.records, "Best total", stats.BestTotal, stats.BestTotalText);
    stats.fifties = AddTally(batting.tallies, "Fifties", skins::Badge("bat", kBlueTone));
    stats.Hundreds = AddTally(batting.tallies, "Hundreds", skins::Badge("crown", kGoldTone));
    stats.DucksText = AddTally(batting.tallies, "Ducks", Sprite("duck"));
}

void AddBowling(SceneObject& column, StatsManager& stats) {
    const Section bowling = AddSection(column, "Bowling");
    // Bowling has a single record: the wickets are the figure and the bowler's name is the holder.
    AddRecord(bowling.records, "Best figures", stats.BowlerWicketsText, stats.BowlerNameText);
    stats.Fivers = AddTally(bowling.tallies, "Five wickets", skins::Badge("stumps", kRedTone));
    stats.HatTricks = AddTally(bowling.tallies, "Hat-tricks", skins::Badge("flame", kPurpleTone));
    stats.Maidens = AddTally(bowling.tallies, "Maidens", skins::Badge("shield", kTealTone));
}

} // namespace

void AddStatisticsPanel(const MenuStage& stage) {
    const Screen screen = AddMenuPanel(stage, panels::kStatistics, "Statistics", "Your career");
    // StatsSelect is also bound to the Stats tile of the main page, so the one method serves both
    // for entering and for leaving. AddMenuPanel leaves the back button unbound, so without this
    // line there would be no way back by it.
    screen.back.OnPress(stage.menu, &MainMenuScript::StatsSelect);
    auto& stats = screen.root.Add<StatsManager>();

    // The negative gap makes neighbouring bands overlap by 16.
    SceneObject& results = AddBox(screen.content, "Results", Tall(226), Row(-16));
    stats.winsText = AddResultCount(results, "Won", kGreenTone);
    stats.Draws = AddResultCount(results, "Drawn", kBlueTone);
    stats.losesText = AddResultCount(results, "Lost", kRedTone);

    SceneObject& honours = AddBox(screen.content, "Honours", Tall(156), Row(kGap));
    stats.CupsText = AddTally(honours, "Cups won", skins::Badge("trophy", kGoldTone));
    stats.SeriesWins = AddTally(honours, "Series won", skins::Badge("series", kTealTone));
    AddBatting(screen.content, stats);
    AddBowling(screen.content, stats);
}

} // namespace dm::scenes
