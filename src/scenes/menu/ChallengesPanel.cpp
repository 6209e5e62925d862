/*
 * Builds the mini games panel from one table of levels: a card for each challenge, with a button,
 * stars and perhaps a lock for each of its levels. A single shared dialog introduces the level
 * that was picked and starts it. The buttons' stars and locks are written into MiniGamesScript's
 * lists at the places the table gives, so the script can reach them by index. A press runs the
 * level's own method in the script and also puts the challenge's emblem on the dialog.
 */
#include "menus/MiniGamesScript.h"
#include "scenes/menu/MenuStage.h"

#include <fmt/core.h>

#include <optional>

namespace dm::scenes {
namespace {

using namespace theme;
using emblems::Challenge;
using S = MiniGamesScript;

/// A level's button, and its places in the script's lists of stars and of locks.
struct Level {
    Challenge challenge;
    void (S::*choose)();
    // The first of kStarsPerLevel places in a row. The table's values run from 0 to 33 in steps of
    // three, with none repeated.
    std::size_t firstStar;
    // Empty for a level that is open from the start. It also decides the layout, as a level
    // without a lock begins a new card.
    std::optional<std::size_t> lock{};
};

// Order matters: a challenge's open level comes first, and its locked ones follow directly. The
// star and lock places do not follow this order, as the second Super Over level has its stars from
// 18 and lock 1, so moving a line must not renumber them.
constexpr Level kLevels[]{
    {Challenge::SuperOver, &S::SuperOverL1, 3},
    {Challenge::SuperOver, &S::SuperOverL2, 18, 1},
    {Challenge::SuperSixes, &S::SuperSixL1, 9},
    {Challenge::SuperSixes, &S::SuperSixL2, 27, 5},
    {Challenge::BoundaryFinder, &S::SuperBoundrysL1, 0},
    {Challenge::BoundaryFinder, &S::SuperBoundrysL2, 15, 0},
    {Challenge::BlockIt, &S::SuperBlockL1, 6},
    {Challenge::BlockIt, &S::SuperBlockL2, 21, 2},
    {Challenge::Survival, &S::SurvivalL1, 12},
    {Challenge::Survival, &S::SurvivalL2, 24, 3},
    {Challenge::Survival, &S::SurvivalL3, 30, 4},
    {Challenge::Bottles, &S::BottleBowl, 33},
};

/// Returns the row that holds its levels.
SceneObject& AddChallenge(SceneObject& column, Challenge challenge) {
    constexpr float kIndent = 220;
    SceneObject& card = AddPanel(column, emblems::TitleOf(challenge));
    // Raised by half the lip, which centres it on the card's face and not on the whole card.
    AddImage(card, "Emblem", emblems::Of(challenge), {Left(kGap, 172), Fixed(172, -kLip / 2)});
    SceneObject& body = AddBox(card, "Body", {Stretch(kIndent, kGap), Stretch(12, 16 + kLip).UpTo(290)});
    AddText(body, "Title", emblems::TitleOf(challenge), kHeading.Sized(62).Left(), {Stretch(4), Top(0, 66)});
    return AddBox(body, "Levels", {Stretch(), Stretch(72, 0)}, Row(16));
}

ui::Button& AddLevel(SceneObject& row, const Level& level, MiniGamesScript& script) {
    // Counted before the button is added: an empty row gives 1, and the next level in it gets 2.
    const auto number = row.Children().size() + 1;
    ui::Button& button = AddBlankButton(row, fmt::format("Level{}", number), kBlueTone);
    button.Object().Get<ui::Image>()->greyedSprite = skins::ButtonFace(kNavyTone);
    SceneObject& face = AddBox(button.Object(), "Content", {Stretch(12), Stretch(4, 4 + kLip)}, Column(2));
    AddText(face, "Label", fmt::format("Level {}", number), kName, Tall(52));
    const auto stars = AddStars(face, "Stars", S::kStarsPerLevel, {Fixed(198), Fixed(62)});
    // The copy does no bounds check, so script.stars must already have room for this level's stars
    // from firstStar on.
    std::ranges::copy(stars, script.stars.begin() + std::ptrdiff_t(level.firstStar));
    if (level.lock) {
        // One index serves both lists, so a button and its lock can be found together.
        script.lUpButtons.at(*level.lock) = button;
        script.locks.at(*level.lock) = AddLock(button.Object(), {Right(-6, 68), Top(-14, 68)});
    }
    return button.OnPress(script, level.choose);
}

/// Returns the card's emblem.
ui::Image& AddCard(SceneObject& parent, MiniGamesScript& script) {
    const Dialog card = AddDialog(parent, "ChallengeCard", "", 470);
    ui::Image& emblem = AddImage(card.content, "Emblem", {}, Square(280));
    emblem.motion = motions::Pop(0.1F);
    script.MiniPlayPanel = card.root;
    script.miniTitle = card.title;
    script.miniInfo = AddText(card.content, "Info", "", kSentence.Sized(46));
    AddButton(card.buttons, "Cancel", {.label = "Cancel"}).OnPress(script, &S::CancelMiniGame).cue =
        ui::Cue::Cancel;
    AddButton(card.buttons, "Start", {.label = "Play", .icon = "play", .tone = kGoldTone})
        .OnPress(script, &S::LoadMiniGame);
    return emblem;
}

} // namespace

void AddChallengesPanel(const MenuStage& stage) {
    const Screen screen = AddMenuPanel(stage, panels::kChallenges, "Challenges", "Mini games");
    screen.back.OnPress(stage.menu, &MainMenuScript::MiniGames);
    auto& script = stage.menu.Object().Add<MiniGamesScript>();
    stage.menu.miniGamesScript = script;
    // Takes over the menu's loadingImage as it is now, so that must be set before this panel is
    // built.
    script.loadingImage = stage.menu.loadingImage;
    script.starCount = AddHeaderCount(screen, Sprite("star-lit"));
    // Built before the levels, because their handlers keep a reference to its emblem. It hangs on
    // the screens and not on this panel.
    ui::Image& cardEmblem = AddCard(stage.screens, script);

    SceneObject* row = nullptr;
    for (const Level& level : kLevels) {
        // SuperOverL1 has no lock and opens a card; SuperOverL2 has one and joins the same row.
        // The table must therefore begin with an open level, or row would still be null below.
        if (!level.lock) row = &AddChallenge(screen.content, level.challenge);
        // The level is copied into the handler, while the emblem is held by reference and must
        // outlive the button.
        AddLevel(*row, level, script).OnPress([&cardEmblem, level] {
            cardEmblem.Show(emblems::Of(level.challenge));
        });
    }
}

} // namespace dm::scenes
