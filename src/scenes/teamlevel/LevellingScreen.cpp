/*
 * Builds the controls of the level-up screen and leaves in the script a reference to each widget
 * that it will fill or switch later. The showroom comes first, since the other builders hang their
 * parts on its window and its counter. Texts that depend on the team start empty, and presses go
 * straight to the script's methods. The dialogs follow the controls, and the exit curtain comes
 * last.
 */
#include "art/Kits.h"
#include "menus/TeamLevelUpScript.h"
#include "menus/UiAudioScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Showroom.h"
#include "scenes/teamlevel/TeamLevelScene.h"

namespace dm::scenes {
namespace {

using namespace theme;
using Script = TeamLevelUpScript;

constexpr float kNameHeight = 136;
constexpr float kSkillHeight = 146;
constexpr float kPriceHeight = 72;
// Five items stand on the counter with four gaps of 16 between them: 136 + 3 * 146 + 72 + 64 =
// 710. A further skill row needs both the 3 and the 4 raised by one.
constexpr float kCounterHeight = kNameHeight + 3 * kSkillHeight + kPriceHeight + 4 * 16;
constexpr float kSideWidth = 216;
constexpr float kSideTop = kTouchSize + 40;

// Levels run from 54 to 96; the bars start lower, so that the weakest side still shows something.
constexpr float kEmptyBar = 40;
// On this range a level of 54 lies 14/60, about 23 percent, of the way along the bar, and 96 about
// 93 percent.
constexpr float kFullBar = 100;

/// A skill's row, and the script's fields for it.
struct SkillRow {
    // Pointers to members let one function build any skill's row: `script.*skill.number` picks the
    // field that belongs to that row.
    const char* name;
    const char* icon;
    void (Script::*press)();
    Ref<ui::Button> Script::*button;
    Ref<ui::Slider> Script::*baseBar;
    Ref<ui::Slider> Script::*levelledBar;
    Ref<ui::Text> Script::*number;
    Ref<SceneObject> Script::*redoMarker;
};

// The rows appear on the counter in this order. The initializers are positional, and the two
// sliders have the same type, so swapping them would compile and exchange the bars.
constexpr SkillRow kSkills[]{
    {"Batting", "bat", &Script::BatLvlupButton, &Script::batUpgrade, &Script::batSlider,
     &Script::batSliderLvlUp, &Script::batLeveltext, &Script::redoBatImg},
    {"Bowling", "ball", &Script::BowlLvlupButton, &Script::bowlUpgrade, &Script::bowlSlider,
     &Script::bowlSliderLvlUp, &Script::bowlLeveltext, &Script::redoBowlImg},
    {"Fielding", "hand", &Script::FieldLvlupButton, &Script::fieldUpgrade, &Script::fieldSlider,
     &Script::fieldSliderLvlUp, &Script::fieldLeveltext, &Script::redoFieldImg},
};

void AddTabs(SceneObject& window, Script& script) {
    // The tabs come back in the order of their labels, so index 0 is the international list.
    const auto tabs = AddChoices(window, "Lists", {"International", "APL"}, {Stretch(), Top(0, kTouchSize)});
    tabs[0]->OnChosen(script, &Script::IsInt).SetOn(true);
    tabs[1]->OnChosen(script, &Script::IsAPL);
}

void AddBadges(SceneObject& window, Script& script) {
    for (int team = 1; team <= kTeamCount; ++team) {
        // Team numbers start at 1 with the national teams, and the league follows from
        // `kFirstLeagueTeam`. Each list starts at 0, so team 1 goes to `intSprites` 0 and the
        // first league team to `aplSprites` 0. The slots are assigned, not appended, so both lists
        // must already be long enough.
        Sprite& sprite = team < kFirstLeagueTeam ? script.intSprites.at(team - 1)
                                                 : script.aplSprites.at(team - kFirstLeagueTeam);
        sprite = Sprite::FromTexture(art::TeamBadge(team));
    }
    SceneObject& card = AddPlate(window, "Team", skins::Rounded(kPanelRadius), kPlate,
                                 {Left(0, kSideWidth), Top(kSideTop, 350)});
    // Both badges take this one place, so whenever both are shown, one covers the other.
    const Place badge{Fixed(184), Top(20, 184)};
    script.intTeams = AddImage(card, "NationalBadge", {}, badge);
    script.aplTeams = AddImage(card, "LeagueBadge", {}, badge);
    script.aplTeamsImg = script.aplTeams->Object();
    script.intTeams->motion = script.aplTeams->motion = motions::Pop();

    AddText(card, "Caption", "Level-ups", kCaption, {Stretch(), Bottom(96, 40)});
    // The number is right-aligned and ends at 30 + 70 = 100, while the maximum is left-aligned
    // from 110. The gap between them therefore stays the same for one digit or two.
    script.teamLVL = AddText(card, "LevelUps", "", kHeading.Sized(84).Colored(kGoldText).Right(),
                             {Left(30, 70), Bottom(20, 76)});
    script.teamLVL->motion = motions::Pop();
    AddText(card, "Most", "/ " + std::to_string(kMaxTeamLevel), kName.Sized(56).Colored(kMuted).Left(),
            {Left(110, 90), Bottom(20, 60)});
}

void AddRedoButton(SceneObject& window, Script& script) {
    constexpr float kSize = 168;
    ui::Button& button =
        AddRoundButton(window, "Redo", "redo", "Redo", kPurpleTone, {Right(12, kSize), Top(kSideTop, kSize)})
            .OnPress(script, &Script::activateReallocate);
    // The negative insets push the disc out over the button's top right corner. As a child of the
    // button's object, it is hidden and shown with it.
    SceneObject& count =
        AddPlate(button.Object(), "Count", skins::Disc(), kGold, {Right(-12, 64), Top(-8, 64)});
    script.noOfRedos = AddText(count, "Redos", "", kName.Colored(kInk), Inset(8));
    script.redoButton = button.Object();
}

void AddTeamChooser(SceneObject& counter, Script& script) {
    SceneObject& row = AddBox(counter, "Chooser", Tall(kNameHeight), Row(16));
    // The width equals the row's height, which makes the arrow buttons square.
    AddIconButton(row, "Previous", "back", Wide(kNameHeight)).OnPress(script, &Script::Back).cue =
        ui::Cue::Swish;
    script.teamName = AddBanner(row, "TeamName", "", {}, kBlueTone);
    script.teamName->style.size = 100;
    script.teamName->motion = motions::Arrive({60, 0});
    AddIconButton(row, "Next", "next", Wide(kNameHeight)).OnPress(script, &Script::Next).cue = ui::Cue::Swish;
}

/// The base level lies over the levelled one, so that the level-ups show as a gold tip.
void AddBars(SceneObject& row, const SkillRow& skill, Script& script) {
    const auto addBar = [&](const char* name, Color color) -> ui::Slider& {
        // Measured from the row's right edge, the button takes 12 to 244 and the number 256 to
        // 368, and the bars stop at 380. That leaves 12 between neighbours, so a change to one of
        // them moves the others.
        ui::Slider& bar = AddBar(row, name, color, Stretch(128, 380), Bottom(28, 28));
        bar.SetRange(kEmptyBar, kFullBar);
        return bar;
    };
    // This one must be added first, because later children are drawn over earlier ones.
    script.*skill.levelledBar = addBar("Levelled", kGold);
    // The base bar's own background is hidden below, or it would cover the gold. With a base of 60
    // and a level of 75, blue fills the first 33 percent and gold shows from there to 58 percent.
    script.*skill.baseBar = addBar("Base", kBlueTone.top);
    (script.*skill.baseBar)->Object().Get<ui::Image>()->Hide();
}

void AddSkill(SceneObject& counter, const SkillRow& skill, Script& script) {
    SceneObject& row = AddPlate(counter, skill.name, skins::Rounded(), kPanel, Tall(kSkillHeight));
    AddIcon(row, skill.icon, {Left(28, 76), Fixed(76)}, kGoldText);
    AddText(row, "Skill", skill.name, kName.Sized(56).Left(), {Left(128, 300), Top(20, 60)});
    AddBars(row, skill, script);
    script.*skill.number = AddText(row, "Level", "", kHeading.Sized(96), {Right(256, 112), Stretch()});
    (script.*skill.number)->motion = motions::Pop();

    ui::Button& button = AddButton(row, "LevelUp", {.label = "Up", .icon = "level-up", .tone = kGreenTone},
                                   {Right(12, 232), Stretch(12)})
                             .OnPress(script, skill.press);
    script.*skill.button = button;

    // A second button face, laid over the green one as its child, so that the same button can pass
    // for a redo button. It needs a greyed sprite of its own, because it covers the face beneath.
    ui::Image& marker = AddImage(button.Object(), "RedoMarker", skins::ButtonFace(kPurpleTone));
    marker.greyedSprite = skins::ButtonFace(kGreyTone);
    marker.motion = motions::FadeIn();
    AddIcon(marker.Object(), "redo", {Fixed(72), Fixed(72, -kLip / 2)});
    script.*skill.redoMarker = marker.Object();
}

// Handles to one dialog's parts. The widgets belong to the canvas, so this struct can go once they
// are wired to the script.
struct Confirmation {
    Dialog dialog;
    ui::Text& line;
    ui::Button& cancel;
    ui::Button& confirm;
};

// The title and the line are left empty for the script to fill in. Cancel is added first, and
// braced initializers run in order, so Confirm comes after it in the button row.
Confirmation AddConfirmation(ui::Canvas& canvas, std::string name, const ButtonLook& confirmLook) {
    const Dialog dialog = AddDialog(canvas.Object(), std::move(name), "", 150);
    ui::Button& cancel = AddButton(dialog.buttons, "Cancel", {.label = "Cancel"});
    cancel.cue = ui::Cue::Cancel;
    return {dialog, AddText(dialog.content, "Line", "", kSentence.Sized(46)), cancel,
            AddButton(dialog.buttons, "Confirm", confirmLook)};
}

void AddConfirmations(ui::Canvas& canvas, Script& script, UiAudioScript& audio) {
    const Confirmation up =
        AddConfirmation(canvas, "LevelUpPanel", {.label = "Level up", .icon = "level-up", .tone = kGoldTone});
    up.cancel.OnPress(script, &Script::CloseNotifi);
    // Both handlers hang on the same press: one levels the team up, the other plays the sound.
    up.confirm.OnPress(script, &Script::Levelup).OnPress(audio, &UiAudioScript::StartLvlUp);
    script.notifiPanel = up.dialog.root;
    script.lvlTypetext = up.dialog.title;
    script.lvlTypeDetailstext = up.line;

    const Confirmation down =
        AddConfirmation(canvas, "ReallocatePanel", {.label = "Remove", .icon = "redo", .tone = kGoldTone});
    down.cancel.OnPress(script, &Script::CloseReallocate);
    down.confirm.OnPress(script, &Script::LevelDown);
    script.reallocatePanel = down.dialog.root;
    script.lvlDownTypetext = down.dialog.title;
    script.lvlDownTypeDetailstext = down.line;
}

} // namespace

void BuildLevellingScreen(Script& script) {
    ui::Canvas& canvas = AddCanvas("TeamLevel");
    UiAudioScript& audio = AddMenuSounds(canvas);
    const Showroom room = AddShowroom(canvas, "Team level", kCounterHeight);
    room.back.OnPress(script, &Script::StartMainMenu);
    script.awesomePoints = room.points;

    AddTabs(room.window, script);
    AddBadges(room.window, script);
    AddRedoButton(room.window, script);
    AddTeamChooser(room.counter, script);
    // The counter stacks its children in the order they are added: chooser, skills, price.
    // `kCounterHeight` adds up the same items.
    for (const SkillRow& skill : kSkills) AddSkill(room.counter, skill, script);
    script.pointsRequired =
        AddText(room.counter, "Price", "", kBody.Sized(44).Colored(kGoldText), Tall(kPriceHeight));

    // Added after the controls, so that an open dialog lies over them.
    AddConfirmations(canvas, script, audio);
    AddExitCurtain(canvas, room.back);
}

} // namespace dm::scenes
