/*
 * Builds the card shown before a match, with the two sides, the venue, the difficulty and the play
 * button. The StartScreen script sits on the root, and most texts are made empty and handed to it
 * to fill in. The helpers return small structs of references, so that the layout stays apart from
 * the wiring to the script. The team badges are the exception: they are taken from GameManager
 * while the card is built.
 */
#include "menus/StartScreen.h"
#include "scenes/match/display/Panels.h"
#include "state/GameManager.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

constexpr float kHeight = 1040;

struct Side {
    ui::Text& name;
    ui::Text& level;
};

Side AddSide(SceneObject& row, const char* objectName, int teamNumber) {
    SceneObject& side = AddBox(row, objectName, {}, Column(10));
    AddTeamBadge(side, teamNumber, Square(230));
    ui::Text& name = AddText(side, "Name", "", kHeading, Tall(72));
    // The icon, the caption, the level and two gaps of 10 make 32 + 80 + 28 + 20 = 160, within the
    // pill's 210.
    SceneObject& pill = AddPlate(side, "LevelPill", skins::Pill(60), kInk, {Fixed(210), Fixed(60)}, Row(10));
    AddIcon(pill, "level-up", Square(32), kGoldText);
    AddText(pill, "Caption", "Level", kCaption, Wide(80));
    return {name, AddText(pill, "Level", "", kName.Colored(kGoldText), Wide(28))};
}

void AddSides(SceneObject& column, StartScreen& script) {
    SceneObject& row = AddBox(column, "Sides", {}, Row(0));
    const Side player = AddSide(row, "Player", GameManager::Instance().myTeam);
    AddText(row, "Versus", "VS", kShout, {Fixed(140), Fixed(130, -60)});
    const Side computer = AddSide(row, "Opposition", GameManager::Instance().opposition);
    script.teamA = player.name;
    script.teamALvl = player.level;
    script.teamB = computer.name;
    script.teamBLvl = computer.level;
}

struct Fact {
    ui::Text& caption;
    ui::Text& value;
};

Fact AddFact(SceneObject& row, const std::string& name, const char* caption) {
    SceneObject& well = AddWell(row, name + "Well", {}, Column(2, {20, 0}));
    // Braces evaluate their entries from left to right, so the caption is added first and stands
    // above the value in the column.
    return {AddText(well, "Caption", caption, kCaption.Sized(28), Tall(40)),
            AddText(well, name, "", kHeading, Tall(68))};
}

void AddFacts(SceneObject& column, StartScreen& script) {
    SceneObject& row = AddBox(column, "Facts", Tall(148), Row(kGap));
    script.venue = AddFact(row, "Venue", "VENUE").value;
    // Its caption starts empty, unlike the venue's, because the script holds the caption as well
    // as the value.
    const Fact difficulty = AddFact(row, "Difficulty", "");
    script.DifficultyType = difficulty.caption;
    script.DifficultyText = difficulty.value;
}

} // namespace

void AddPreMatchCard(const Display& display) {
    SceneObject& root = AddShade(display.canvas, "PreMatch", skins::Gradient(kInk.WithAlpha(0.6F), kInk));
    auto& script = root.Add<StartScreen>();
    script.startScreen = root;

    SceneObject& card = AddBox(AddPage(root, kHeight + 2 * kMargin), "Card", Tall(kHeight));
    SceneObject& panel = AddPanel(card, "Panel", {Stretch(60), Stretch(100, kButtonHeight + kMargin)});
    // The panel starts at 100 and the banner reaches down to 172, so the inset of 96 puts the
    // content at 196, which is 24 below the banner.
    SceneObject& column =
        AddBox(panel, "Content", {Stretch(kMargin), Stretch(96, kMargin + kLip)}, Column(kGap));
    script.gameType = AddBanner(card, "Kind", "", {Stretch(kMatchMargin), Top(0, 172)}, kBlueTone);
    AddSides(column, script);
    AddFacts(column, script);

    script.startGame =
        AddButton(card, "Play", {.tone = kGoldTone, .size = 100}, {Fixed(720), Bottom(0, kButtonHeight)})
            .OnPress(script, &StartScreen::Play);
    // The label is handed over too, so that the script can change the button's words.
    script.startGameText = LabelOf(*script.startGame);
}

} // namespace dm::scenes::display
