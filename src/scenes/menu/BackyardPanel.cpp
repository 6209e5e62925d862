/*
 * Builds the screen of backyard rules: a table of rewards and penalties above a foot that holds
 * two alternative parts. One part shows the price in points and unlocks the rules; the other
 * switches them on or off and starts a game. Both are stored in the main menu script, so that it
 * can show the one that applies. The screen starts inactive and is stored there as well.
 */
#include "menus/UiAudioScript.h"
#include "scenes/menu/MenuStage.h"

namespace dm::scenes {
namespace {

using namespace theme;
using M = MainMenuScript;

// One line of the table, for display alone: the effect is plain text from which nothing is
// computed, so a change here alters what the player reads and not how a match is scored.
struct Rule {
    const char* icon;
    const char* when;
    const char* effect;
    // Picks the tag's colour, green for a gain and red for a loss. It is not derived from the sign
    // in the effect's text, so the two must be kept in step.
    bool reward;
};

constexpr Rule kRules[]{
    {"boundary", "Two boundaries in a row", "+1 run", true},
    {"six", "Three boundaries in a row", "+2 runs, +1 ball", true},
    {"run", "Three runs, all run", "+1 run", true},
    {"shield", "A block", "+1 ball", true},
    {"slow", "Three dot balls in a row", "-1 run", false},
    {"hand", "Caught behind", "-2 runs", false},
    {"ball", "Caught in the field", "-4 runs", false},
    {"helmet", "Leg before wicket", "-2 balls", false},
    {"stumps", "Bowled", "-4 runs, -3 balls", false},
};

void AddRules(SceneObject& column) {
    // The bottom inset adds kLip, so that the rows stay on the panel's face and off the lip below
    // it.
    SceneObject& list =
        AddBox(AddPanel(column, "Card"), "Rules", {Stretch(kGap), Stretch(kGap, kGap + kLip)}, Column(10));
    for (const Rule& rule : kRules) {
        const Tone& tone = rule.reward ? kGreenTone : kRedTone;
        SceneObject& row = AddPlate(list, "Rule", skins::Rounded(), kRow);
        AddIcon(row, rule.icon, {Left(kGap, 68), Fixed(68)}, kGoldText);
        // Leaves 360 units on the right for the tag, which takes 16 + 336 = 352.
        AddText(row, "When", rule.when, kBody.Left(), {Stretch(116, 360), Stretch(4)});
        SceneObject& tag = AddPlate(row, "Tag", skins::Banner(tone), kWhite, {Right(16, 336), Fixed(84)});
        AddText(tag, "Effect", rule.effect, kBanner.Sized(54).Colored(kWhite),
                {Stretch(28), Stretch(2, 2 + kLip)});
    }
}

void AddUnlockPart(SceneObject& foot, const MenuStage& stage) {
    M& menu = stage.menu;
    SceneObject& part = AddBox(foot, "Locked", {}, Column(kGap));
    SceneObject& price = AddWell(part, "Price", {}, Row(kGap));
    AddImage(price, "Coin", Sprite("coin"), Square(84));
    // Starts empty; the menu script holds the text so that it can fill in the price.
    menu.yardPointsReq = AddText(price, "PointsRequired", "", kHeading.Colored(kGoldText), Wide(620));
    const ButtonLook look{.label = "Unlock", .icon = "lock", .tone = kGoldTone, .size = 100};
    // OnPress gives the button back, so calls can be chained, and one press reaches both the menu
    // and the audio script.
    menu.yardUnlockBt = AddButton(part, "Unlock", look, Tall(kButtonHeight))
                            .OnPress(menu, &M::UnlockBYRpressed)
                            .OnPress(stage.audio, &UiAudioScript::Notifi);
    menu.yardUnlock = part;
}

void AddPlayPart(SceneObject& foot, M& menu) {
    SceneObject& part = AddBox(foot, "Unlocked", {}, Column(kGap));
    // The order of the labels matters: the first toggle passes false to BYRselect and the second
    // passes true.
    const auto rules = AddChoices(part, "Switch", {"Rules off", "Rules on"}, {});
    menu.yardRulesOff = rules[0]->OnChosen(menu, &M::BYRselect, false);
    menu.yardRulesOn = rules[1]->OnChosen(menu, &M::BYRselect, true);
    menu.yardPlayBt =
        AddMainButton(part, "PlayFriendly", "Play", Tall(kButtonHeight)).OnPress(menu, &M::PlayBYR);
    menu.yardPlay = part;
}

} // namespace

void AddBackyardPanel(const MenuStage& stage) {
    const Screen screen = AddScreen(stage.screens, "Backyard", "Backyard rules");
    FrameOf(screen.root).motion = motions::Arrive({240, 0});
    // Starts closed. The reference stored in YardRulesPanel lets the menu show it later.
    screen.root.SetActive(false);
    screen.back.OnPress(stage.menu, &M::CloseBYRPanel);
    stage.menu.YardRulesPanel = screen.root;

    AddText(screen.content, "Summary",
            "House rules for the side that is batting. While they are on, they hold in every match.",
            kSentence.Colored(kMuted), {Stretch(60), Fixed(104)});
    AddRules(screen.content);
    // The exact height of the play part: switches with their lip, a gap and the main button. The
    // switches have no height of their own and get what the button and the gap leave, kTouchSize +
    // kLip.
    SceneObject& foot = AddBox(screen.content, "Foot", Tall(kTouchSize + kLip + kGap + kButtonHeight));
    // Both parts fill the whole foot and would lie over each other if they were active together.
    AddUnlockPart(foot, stage);
    AddPlayPart(foot, stage.menu);
}

} // namespace dm::scenes
