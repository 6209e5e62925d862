/*
 * Builds the main menu's tournament panels: posters that present a cup, then the panels where the
 * team, the draw and the series length are settled, and an offer to resume an unfinished cup. A
 * poster's Play button calls StartCheckSaves, and the Next buttons lead on through
 * poolPanelCupMode to LoadTournamentScene. Most back buttons name the panel to leave and the one
 * to return to. The parts that change later are stored in MainMenuScript or TournamentScript. Both
 * entry functions need stage.menu.tournScript to be set beforehand.
 */
#include "scenes/cups/CupKit.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/menu/TeamPickers.h"
#include "state/GameManager.h"
#include "state/TeamNumbers.h"
#include "tournaments/CupTables.h"
#include "tournaments/TournamentScript.h"

namespace dm::scenes {
namespace {

using namespace theme;
using Menu = MainMenuScript;

// Odd numbers, so that a series in which each match has a winner has one too: three matches split
// 2-1 at the closest.
constexpr std::array kSeriesLengths{3, 5, 7};

/// What presents a cup, on the carousel and on the league's panel.
struct CupPoster {
    SceneObject& showcase;
    ui::Image& picture;
    ui::Text& title;
    ui::Text& format;
    ui::Text& level;
    ui::Text& levelSentence;
};

/// A trophy in a pool of light, taking the height that the column has to spare.
ui::Image& AddShowcase(SceneObject& showcase, CupMode mode) {
    // Added first, so that the light lies behind the trophy.
    AddImage(showcase, "Glow", Sprite("glow"), Square(1300), kBlueTone.top.WithAlpha(0.55F));
    return AddTrophyPicture(showcase, mode, {Stretch(), Stretch(kGap)}, 900);
}

// Fills the texts and the picture for the given mode at once, so the poster is complete even if
// nothing changes it afterwards.
CupPoster AddPoster(const Screen& screen, Menu& menu, CupMode mode, const Tone& tone) {
    // Given no height, it takes what the banner, the facts and the button leave of the column.
    SceneObject& showcase = AddBox(screen.content, "Showcase");
    ui::Image& picture = AddShowcase(showcase, mode);
    ui::Text& title = AddBanner(screen.content, "Cup", cups::TitleOf(mode), Tall(172), tone);

    SceneObject& panel = AddPanel(screen.content, "Facts", Tall(350), Column(kGap, Vec2{kMargin}));
    ui::Text& format = AddText(panel, "Format", cups::FormatOf(mode), kSentence);
    SceneObject& well = AddWell(panel, "LevelWell", Tall(136));
    SceneObject& disc =
        AddPlate(well, "Disc", skins::RoundFace(kGoldTone), kWhite, {Left(20, 104), Fixed(104)});
    ui::Text& level = AddText(disc, "Level", std::to_string(cups::OppositionLevelOf(mode)),
                              kName.Sized(76).Colored(kInk), {Stretch(), Stretch(0, 6)});
    // Starts at 148, which leaves 24 units after the disc, whose right edge is at 20 + 104 = 124.
    ui::Text& sentence =
        AddText(well, "LevelSentence", cups::LevelSentenceOf(mode), kBody.Left(), {Stretch(148, 20)});
    AddMainButton(screen.content, "Play", "Play", Tall(kButtonHeight)).OnPress(menu, &Menu::StartCheckSaves);
    // Matched to CupPoster's fields by position. Four of them are plain text references, so a
    // swapped pair would still compile and show the wrong words.
    return {showcase, picture, title, format, level, sentence};
}

void AddArrows(SceneObject& showcase, TournamentScript& chooser) {
    const ui::Span y = Fixed(180);
    // OnPress returns the button, so the cue at the end of the chain is set on the arrow itself.
    AddIconButton(showcase, "Previous", "back", {Left(0, kTouchSize), y}, kBlueTone)
        .OnPress(chooser, &TournamentScript::TournSelectBack)
        .cue = ui::Cue::Swish;
    AddIconButton(showcase, "Next", "next", {Right(0, kTouchSize), y}, kBlueTone)
        .OnPress(chooser, &TournamentScript::TournSelectForward)
        .cue = ui::Cue::Swish;
}

void AddCarousel(const MenuStage& stage, TournamentScript& chooser) {
    const Screen screen = AddMenuPanel(stage, panels::kCarousel, "Carousel", "Tournaments");
    screen.back.OnPress(stage.menu, &Menu::TornSelect);
    // Opens on the World Trophy. The chooser then gets the texts, the picture and four trophies,
    // with which it can turn this one poster into another cup's.
    const CupPoster poster = AddPoster(screen, stage.menu, CupMode::WorldTrophy, kBlueTone);
    // The arrows are added to the showcase after the trophy and so lie over it.
    AddArrows(poster.showcase, chooser);
    poster.title.motion = poster.picture.motion = motions::Pop();
    chooser.tournImg = poster.picture;
    chooser.wImage = TrophySprite(CupMode::WorldTrophy);
    chooser.tImage = TrophySprite(CupMode::TopEight);
    chooser.rImage = TrophySprite(CupMode::RuleThemAll);
    chooser.sImage = TrophySprite(CupMode::Series);
    chooser.cupText = poster.title;
    chooser.cupFormat = poster.format;
    chooser.teamLvltext = poster.level;
    chooser.teamLvldiscript = poster.levelSentence;
}

// The same poster as the carousel's, but without arrows and not given to a chooser: it stays on
// the one cup it was built for.
void AddLeague(const MenuStage& stage) {
    const Screen screen = AddMenuPanel(stage, panels::kLeague, "League", "The league");
    screen.back.OnPress(stage.menu, &Menu::APLSelect);
    AddPoster(screen, stage.menu, CupMode::Apl, ToneOf(CupMode::Apl));
}

void AddOneTeam(const MenuStage& stage) {
    Menu& menu = stage.menu;
    const Screen screen = AddMenuPanel(stage, panels::kOneTeam, "OneTeam", "Pick your team");
    // The league and the carousel's cups share this panel, so the way back is worked out when the
    // button is pressed, not when it is built. With cupMode at Apl it leads to the league,
    // otherwise to the carousel.
    screen.back.OnPress([&menu] {
        const bool league = GameManager::Instance().cupMode == CupMode::Apl;
        menu.StepBack(&panels::kOneTeam, league ? &panels::kLeague : &panels::kCarousel);
    });
    // The All Stars are in none of the cups' tables.
    SceneObject& lists = AddBox(screen.content, "Lists");
    // The three grids overlap in one box, and each is stored so that the menu can show the one
    // that suits the cup. Nations and TopEight both count from team 1; the league's sides start at
    // kFirstLeagueTeam.
    menu.STeams = AddTeamGrid(lists, "Nations", menu, Side::Player, 1, kNationCount, 3);
    menu.T8STeams = AddTeamGrid(lists, "TopEight", menu, Side::Player, 1, cups::kTopEightSides, 2);
    menu.APLTeamsSingle =
        AddTeamGrid(lists, "LeagueSides", menu, Side::Player, kFirstLeagueTeam, kTeamCount, 2);
    AddOversRow(screen.content, menu);
    AddMainButton(screen.content, "Next", "Next", Tall(kButtonHeight)).OnPress(menu, &Menu::poolPanelCupMode);
}

// Returns the labels in row order, so index 0 belongs to "Side1" and index 4 to "Side5". The rows
// are made with team number 0, and the caller keeps the labels to name the sides once the draw is
// known.
std::vector<TeamLabel> AddPool(SceneObject& column, const std::string& title) {
    constexpr int kSides = 5;
    SceneObject& panel = AddPanel(column, title, {Stretch(), Stretch().UpTo(760)}, Column(6, Vec2{kGap}));
    AddCardTitle(panel, title);
    AddBox(panel, "Gap", Tall(8));
    std::vector<TeamLabel> labels;
    // Odd sides pass true and even ones false, which sets neighbouring rows apart.
    for (int side = 1; side <= kSides; ++side)
        labels.push_back(AddTeamRow(panel, "Side" + std::to_string(side), 0, 112, side % 2 == 1));
    return labels;
}

void AddPools(const MenuStage& stage, TournamentScript& chooser) {
    const Screen screen = AddMenuPanel(stage, panels::kPools, "Pools", "The draw");
    screen.back.OnPress(stage.menu, &Menu::StepBack, &panels::kPools, &panels::kOneTeam);
    SceneObject& pools = AddBox(screen.content, "Draw", {}, Column(kGap));
    // Both pools must be stored before the chooser fills in the draw.
    chooser.pATeams = AddPool(pools, "Pool A");
    chooser.pBTeams = AddPool(pools, "Pool B");
    AddMainButton(screen.content, "Next", "Next", Tall(kButtonHeight))
        .OnPress(stage.menu, &Menu::LoadTournamentScene);
}

void AddSeriesLength(const MenuStage& stage) {
    Menu& menu = stage.menu;
    const Screen screen = AddMenuPanel(stage, panels::kSeries, "SeriesLength", "Series");
    // Leads back to the panel for two teams, unlike the pools, which follow the panel for one.
    screen.back.OnPress(menu, &Menu::StepBack, &panels::kSeries, &panels::kTwoTeams);
    AddShowcase(AddBox(screen.content, "Showcase"), CupMode::Series);

    SceneObject& panel = AddPanel(screen.content, "Length", Tall(470), Column(kGap, Vec2{kMargin}));
    AddCardTitle(panel, "How many matches?");
    auto& group = AddBox(panel, "Choices", Tall(190), Row(kGap)).Add<ui::ToggleGroup>();
    // The length serves as the toggle's name, as its label and as the value passed to
    // LenghtofSeries, so a new length needs no more than an entry in kSeriesLengths.
    for (const int length : kSeriesLengths) {
        const std::string label = std::to_string(length);
        ui::Toggle& toggle = AddToggle(group.Object(), label, label, {}, 140);
        group.Add(toggle.OnChosen(menu, &Menu::LenghtofSeries, length));
        // Pairs the toggle with its length, so the menu can find the one to light for a given
        // length without relying on the order.
        menu.seriesToggles.push_back({length, toggle});
    }
    AddText(panel, "Rule", "All of them are played. Win the most to lift the plate.", kCaption.Sized(36));
    AddMainButton(screen.content, "Next", "Next", Tall(kButtonHeight)).OnPress(menu, &Menu::poolPanelCupMode);
}

// Offers three ways on: back declines, New goes on to pick teams for a fresh cup, and Resume takes
// up the saved one. The root is stored as progressOption, through which the menu can show and hide
// the dialog.
void AddResumeOffer(const MenuStage& stage) {
    Menu& menu = stage.menu;
    const Dialog dialog = AddDialog(stage.screens, "ResumeOffer", "In progress", 330);
    AddImage(dialog.content, "Emblem", skins::Badge("trophy", kGoldTone), Square(170));
    AddText(dialog.content, "Question",
            "You have not finished this tournament.\nA new one will take its place.", kSentence);
    ui::Button& close = AddIconButton(dialog.buttons, "Close", "back", Wide(134));
    close.OnPress(menu, &Menu::DeclineResume).cue = ui::Cue::Cancel;
    AddButton(dialog.buttons, "New", {.label = "New", .tone = kBlueTone})
        .OnPress(menu, &Menu::PickSingleOrDoubleTeamsWindow);
    AddButton(dialog.buttons, "Resume", {.label = "Resume", .tone = kGoldTone})
        .OnPress(menu, &Menu::StartResumeCup);
    menu.progressOption = dialog.root;
}

} // namespace

// Builds the panels where a cup is chosen, apart from those that set it up, so a caller can place
// the two groups separately among the screens.
void AddCupChoosers(const MenuStage& stage) {
    AddCarousel(stage, *stage.menu.tournScript);
    AddLeague(stage);
}

void AddCupSetUp(const MenuStage& stage) {
    AddOneTeam(stage);
    AddPools(stage, *stage.menu.tournScript);
    AddSeriesLength(stage);
    AddResumeOffer(stage);
}

} // namespace dm::scenes
