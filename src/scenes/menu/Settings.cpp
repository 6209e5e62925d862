/*
 * Builds the settings screen from a table. Each entry of kSettings becomes a row with an icon, a
 * name, a hint and two or three toggles, and AddRow binds every toggle to a method of the tips
 * script and stores it in a field of that script. To add a setting, add an entry along with its
 * methods and fields in the script; the layout code needs no change.
 */
#include "menus/TipsAndSettingsScript.h"
#include "scenes/menu/MenuStage.h"

namespace dm::scenes {
namespace {

using namespace theme;
using S = TipsAndSettingsScript;

// One choice, with the script's method to call and the script's field that keeps the toggle, both
// as pointers to members. The null defaults matter: a setting with two choices leaves its third
// Option empty, and AddRow knows it by the null label.
struct Option {
    const char* label = nullptr;
    void (S::*choose)() = nullptr;
    Ref<ui::Toggle> S::*toggle = nullptr;
};

// The name serves both as the row's object name and as the words on screen. The labels and the
// script's names do not always agree: for Batting, "Normal" goes with NormBattingOn and
// battingEasyOn, while "Easy" goes with battingEasiest. Check all three parts of an option when
// changing one.
struct Setting {
    const char* name;
    const char* icon;
    const char* hint;
    std::array<Option, 3> options; ///< two or three
};

// clang-format off
constexpr Setting kSettings[]{
    {"Batting", "bat", "How well you must time a shot",
     {{{"Easy", &S::EasyBattingOn, &S::battingEasiest},
       {"Normal", &S::NormBattingOn, &S::battingEasyOn},
       {"Hard", &S::NormBattingOff, &S::battingEasyOff}}}},
    {"Bowling", "ball", "How exact you must be when you bowl",
     {{{"Easy", &S::EasyBowlingOn, &S::bowlingEasyOn},
       {"Hard", &S::EasyBowlingOff, &S::bowlingEasyOff}}}},
    {"Ball speed", "bolt", "The pace of the bowlers you face",
     {{{"Slow", &S::NormalBowlSpeedOff, &S::NormSpeedOff},
       {"Normal", &S::NormalBowlSpeedOn, &S::NormSpeedOn},
       {"Fast", &S::FastBowlSpeedOn, &S::fastSpeedOn}}}},
    {"Fielding", "hand", "How sharp their fielders are",
     {{{"Normal", &S::FieldSkillsNorm, &S::fieldSkillOff},
       {"Improved", &S::FieldSkillsImproved, &S::fieldSkillOn}}}},
    {"Targets", "target", "The totals that you are set to chase",
     {{{"Normal", &S::HardTargetOff, &S::hardTargetOff},
       {"Hard", &S::HardTargetOn, &S::hardTargetOn}}}},
    {"Pitch marker", "plan", "Shows where the ball will land",
     {{{"On", &S::PMarkerOn, &S::pitchMarkOn},
       {"Pace only", &S::PMarkerSpinOff, &S::pitchMarkSpinOff},
       {"Off", &S::PMarkerOff, &S::pitchMarkOff}}}},
    {"Vibration", "vibrate", "A buzz for a well-timed shot",
     {{{"On", &S::VibrationsOn, &S::vibrationsOn},
       {"Off", &S::VibrationsOff, &S::vibrationsOff}}}},
};
// clang-format on

void AddRow(SceneObject& column, const Setting& setting, S& script) {
    constexpr float kChoicesWidth = 540;
    SceneObject& row = AddPanel(column, setting.name);
    AddIcon(row, setting.icon, {Left(28, 72), Fixed(72, -kLip / 2)}, kGoldText);
    // The words stop 540 plus a margin from the right edge, and the choices begin 540 plus a gap
    // from it, so long hints wrap before they reach the toggles.
    const ui::Span words = Stretch(120, kChoicesWidth + kMargin);
    AddText(row, "Name", setting.name, kName.Sized(58).Left(), {words, Fixed(58, -44)});
    AddText(row, "Hint", setting.hint, kCaption.Sized(29).Left().Wrapped().AtTop(), {words, Fixed(76, 30)});

    SceneObject& choices =
        AddBox(row, "Choices", {Right(kGap, kChoicesWidth), Fixed(kTouchSize + kLip, -2)}, Row(10));
    // A group for each row, so that a choice in one setting leaves the toggles of the others
    // alone.
    auto& group = choices.Add<ui::ToggleGroup>();
    for (const Option& option : setting.options) {
        if (!option.label) continue;
        // For Bowling's "Hard", this stores the toggle in script.bowlingEasyOff and binds it to
        // EasyBowlingOff. The field must be filled before the next line, which reads the toggle
        // back from it.
        script.*option.toggle =
            AddToggle(choices, option.label, option.label, {}, 48).OnChosen(script, option.choose);
        group.Add(*(script.*option.toggle));
    }
}

} // namespace

// This screen is opened and closed by the tips script and not by the menu, so it is not attached
// as a MenuPanel. It has to be switched off and handed over as SettingsMenu here.
void AddSettings(const MenuStage& stage) {
    const Screen screen = AddScreen(stage.screens, "Settings", "Settings");
    screen.root.SetActive(false);
    screen.back.OnPress(stage.tips, &S::StartExitSettings);
    stage.tips.SettingsMenu = screen.root;
    // Rows appear in the order of the table.
    for (const Setting& setting : kSettings) AddRow(screen.content, setting, stage.tips);

    SceneObject& foot = AddBox(screen.content, "Cloud", Tall(64), Row(16));
    AddIcon(foot, "cloud", Square(56), kMuted);
    AddText(foot, "CloudSaving", "Your progress is backed up whenever it is saved.", kCaption.Sized(34),
            Wide(740));
}

} // namespace dm::scenes
