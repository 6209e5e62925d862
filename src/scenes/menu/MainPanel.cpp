/*
 * Builds the main page of the menu: a header with points, ranking, tips and settings, and below it
 * a column of buttons for the ways to play, topped by the friendly match. AddMainPanel makes the
 * boxes and hands them to the helpers, which bind presses to the menu, tips and audio scripts in
 * the stage. The buttons made here pass through Gated, which lists them in the menu's
 * buttonsAwaitingSaves. Widgets that the scripts must reach later, such as locks, lock texts and
 * pills, are stored in fields of those scripts as they are made, so the scripts must exist before
 * the page is built.
 */
#include "menus/TipsAndSettingsScript.h"
#include "menus/UiAudioScript.h"
#include "scenes/menu/MenuStage.h"

namespace dm::scenes {
namespace {

using namespace theme;
using M = MainMenuScript;

// Used twice, so that the two move together: the button column is this high, and the ink foot
// behind it is given 110 less, which is 638.
constexpr float kButtonsHeight = 748;
// Sets the points pill and, through it, the ranking pill. That one starts at 332 + 20 = 352 and is
// 332 - 52 = 280 wide, so it ends 632 from the header's left edge.
constexpr float kPillWidth = 332;

/// Stays off until the saves are loaded. That is over in a moment, so it does not flash grey.
ui::Button& Gated(const MenuStage& stage, ui::Button& button) {
    button.Object().Get<ui::Image>()->greyedSprite = {};
    // The list keeps hold of the button itself, and each call appends once more, so a button
    // should go through here a single time.
    stage.menu.buttonsAwaitingSaves.emplace_back(button);
    return button;
}

// The pills are kept in the menu, the gear button in the tips script. The right-hand buttons are
// placed from the right edge: the gear at 0, the question mark one button's width and 16 further
// in.
void AddHeader(SceneObject& page, const MenuStage& stage) {
    SceneObject& header = AddBox(page, "Header", {Stretch(kMargin), Top(30, kTouchSize + kLip)});
    stage.menu.awesomePoints = AddPointsPill(header, {Left(0, kPillWidth), Top(6, 108)});
    stage.menu.rankingSc = AddRankingPill(header, {Left(kPillWidth + 20, kPillWidth - 52), Top(6, 108)});
    Gated(stage, AddIconButton(header, "OpenTips", "question", {Right(kTouchSize + 16, kTouchSize)}))
        .OnPress(stage.tips, &TipsAndSettingsScript::OpenTips);
    stage.tips.SettingsBut =
        Gated(stage, AddIconButton(header, "OpenSettings", "gear", {Right(0, kTouchSize)}))
            .OnPress(stage.tips, &TipsAndSettingsScript::OpenSettings);
}

// Returns the button so that the caller can chain its own handlers. The swish is bound here, ahead
// of those, so callers must not bind it again.
ui::Button& AddModeButton(SceneObject& row, const MenuStage& stage, std::string name, std::string label,
                          std::string icon, const Tone& tone) {
    ui::Button& button =
        AddButton(row, std::move(name),
                  {.label = std::move(label), .icon = std::move(icon), .tone = tone, .leading = true});
    return Gated(stage, button).OnPress(stage.audio, &UiAudioScript::Swish);
}

void AddFriendly(SceneObject& column, const MenuStage& stage) {
    // Friendly needs its own look and height, so it does not use AddModeButton and has to bind the
    // swish itself.
    const ButtonLook look{
        .label = "Friendly", .icon = "bat-and-ball", .tone = kGoldTone, .size = 116, .leading = true};
    ui::Button& button = Gated(stage, AddButton(column, "Friendly", look, Tall(178)));
    AddIcon(button.Object(), "next", {Right(136, 64), Fixed(64, -kLip / 2)}, kInk);
    // The flag is bound ahead of PickTeams because the kind of match has to be known when teams
    // are picked. Keep the two in this order.
    button.OnPress(stage.menu, &M::IsFriendly, true).OnPress(stage.menu, &M::PickTeams);
    button.OnPress(stage.audio, &UiAudioScript::Swish);
}

void AddCupButtons(SceneObject& row, const MenuStage& stage) {
    M& menu = stage.menu;
    // Both cup buttons bind NotFriendly with false first and then their own step, the mirror of
    // the Friendly button's IsFriendly with true. Without it, a friendly chosen earlier could
    // still be in force.
    menu.tornButton = AddModeButton(row, stage, "Tournaments", "Tournaments", "trophy", kBlueTone)
                          .OnPress(menu, &M::NotFriendly, false)
                          .OnPress(menu, &M::TornSelect);
    ui::Button& league = AddModeButton(row, stage, "APL", "APL", "league", kPurpleTone);
    league.OnPress(menu, &M::NotFriendly, false).OnPress(menu, &M::CheckAPLunlock);
    menu.aplLock = AddLock(league.Object(), {Left(84, 56), Top(80, 56)});
    // The league starts with its open look: the lock is hidden and its text is empty. The menu
    // holds both and can change them later.
    menu.aplLock->Hide();
    menu.aplLockText = AddText(league.Object(), "LockText", "", kCaption, {Stretch(148, 20), Top(104, 36)});
}

/// The locked look is a second face, laid over the open one.
void AddBackyardButton(SceneObject& row, const MenuStage& stage) {
    M& menu = stage.menu;
    // The press goes to CheckBYRunlock and not straight to the mode, so a locked button can still
    // be pressed. Object() ends the chain because the parts below are added as children of the
    // button.
    SceneObject& button = AddModeButton(row, stage, "BackyardRules", "Backyard rules", "fence", kGreenTone)
                              .OnPress(menu, &M::CheckBYRunlock)
                              .Object();
    // The words and icon are drawn into this sprite, so they repeat the label and icon given to
    // the button above. Change them in both places.
    const Sprite lockedFace =
        skins::Composed("locked backyard button", {492, kButtonHeight},
                        {{{}, skins::ButtonFace(kNavyTone)},
                         {{Left(36, 80), Fixed(80, -kLip / 2)}, skins::Icon("fence"), kMuted},
                         {.place = {Stretch(146, 24), Top(26, 64)},
                          .words = "Backyard rules",
                          .style = kName.Sized(60).Colored(kMuted).Left()}});
    // Later children lie on top, so the face has to be added before the lock and its text, or it
    // would cover them.
    menu.aplbyrInfo = AddImage(button, "LockedFace", lockedFace);
    menu.byrLock = AddLock(button, {Left(78, 60), Top(74, 60)});
    menu.byrLockText =
        AddText(button, "LockText", "", kCaption.Colored(kGoldText).Left(), {Stretch(146, 20), Top(88, 40)});
    // Face and lock are hidden together and must be shown together. The text needs no hiding while
    // it is empty.
    menu.aplbyrInfo->Hide();
    menu.byrLock->Hide();
}

void AddTiles(SceneObject& row, const MenuStage& stage) {
    // Takes a pointer to a menu method without arguments, so one line makes a whole tile. Unlike
    // the mode buttons, the tiles are given no swish.
    const auto add = [&](const char* name, const char* icon, const char* label, void (M::*operation)()) {
        Gated(stage, AddTileButton(row, name, icon, label)).OnPress(stage.menu, operation);
    };
    add("TeamLevel", "level-up", "Team level", &M::LoadTeamLevelScene);
    add("BatShop", "bat", "Bat shop", &M::LoadBatScene);
    add("Stats", "stats", "Stats", &M::StatsSelect);
    add("OpenLeaderboard", "podium", "Leaderboard", &M::ViewLeaderBoard);
    add("OpenAchievements", "medal", "Achievements", &M::ViewAch);
}

} // namespace

void AddMainPanel(const MenuStage& stage) {
    SceneObject& root = AddBox(stage.screens, "Main");
    // The menu reaches the whole page through this group, so it belongs on the root, above both
    // header and buttons.
    stage.menu.canvasGroupMain = root.Add<ui::PanelGroup>();
    SceneObject& page = AddPage(root);
    AddInkFoot(page, kButtonsHeight - 110);
    AddHeader(page, stage);

    SceneObject& column =
        AddBox(page, "Buttons", {Stretch(kMargin), Bottom(kMargin, kButtonsHeight)}, Column(kGap));
    AddFriendly(column, stage);
    AddCupButtons(AddBox(column, "Cups", Tall(kButtonHeight), Row(kGap)), stage);
    SceneObject& extras = AddBox(column, "Extras", Tall(kButtonHeight), Row(kGap));
    // As with Friendly, the flag is bound before the step that depends on it.
    stage.menu.miniButton = AddModeButton(extras, stage, "MiniGames", "Mini games", "target", kTealTone)
                                .OnPress(stage.menu, &M::IsMiniGame, true)
                                .OnPress(stage.menu, &M::MiniGames);
    AddBackyardButton(extras, stage);
    AddTiles(AddBox(column, "Tiles", {}, Row(16)), stage);
}

} // namespace dm::scenes
