/*
 * Moves the player's choices between GameManager and the toggles of the settings panel. Opening
 * puts up the loading image, sets the toggles from the stored values and starts a routine that
 * reveals the panel. While the panel is open each switch writes its choice straight to
 * GameManager, so nothing is collected or applied later. Leaving starts a second routine that
 * saves through DataManager and closes the panel once the save is over. The settings button is
 * switched off by the opening and on again only at the end of that routine.
 */
#include "menus/TipsAndSettingsScript.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/ui/Widgets.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/SaveWaits.h"

// The settings panel: each switch, and the career's value that it sets.
namespace dm {
namespace {

// A lower field skill is the improved one. ShowSettings counts anything below the normal value as
// improved, so 0.18 shows the improved toggle and exactly 0.38 the normal one.
constexpr float kNormalFieldSkill = 0.38F;
constexpr float kImprovedFieldSkill = 0.18F;
constexpr float kEasyBowlingHelp = 0.069F;

GameManager& Game() {
    return GameManager::Instance();
}

} // namespace

void TipsAndSettingsScript::OpenSettings() {
    loadingImage->SetActive(true);
    SettingsBut->SetInteractable(false);
    ShowSettings();
    StartRoutine(Settings());
}

/// Each row is a group, so the toggle switched on last is the one that shows.
void TipsAndSettingsScript::ShowSettings() {
    // Rows with three choices are set in two steps: the first picks between two toggles, and a
    // later line overrides it for the third. With hardBatting set and easyBatting clear,
    // battingEasyOn goes on first and battingEasyOff then replaces it, so the order of the lines
    // matters.
    const GameManager& game = Game();
    (game.hardTarget ? hardTargetOn : hardTargetOff)->SetOn(true);
    (game.pMarkerHidden ? pitchMarkOff : pitchMarkOn)->SetOn(true);
    if (game.pMarkerSpinHidden) pitchMarkSpinOff->SetOn(true);
    (game.fieldSkill < kNormalFieldSkill ? fieldSkillOn : fieldSkillOff)->SetOn(true);
    (game.fastBowlingSpeed ? fastSpeedOn : NormSpeedOff)->SetOn(true);
    if (game.normBowlingSpeed) NormSpeedOn->SetOn(true);
    (game.bowlingDifficulty > 0 ? bowlingEasyOn : bowlingEasyOff)->SetOn(true);
    (game.easyBatting ? battingEasiest : battingEasyOn)->SetOn(true);
    if (game.hardBatting) battingEasyOff->SetOn(true);
    (game.gameVibration ? vibrationsOn : vibrationsOff)->SetOn(true);
}

// The panel comes up under the loading image, which stays for another half second.
Routine TipsAndSettingsScript::Settings() {
    SettingsMenu->SetActive(true);
    co_await Seconds{0.5};
    loadingImage->SetActive(false);
}

Routine TipsAndSettingsScript::ExitSettings() {
    loadingImage->SetActive(true);
    DataManager::Instance().SaveStats();
    // The wait lasts a second at least, however quick the save, and then for as long as
    // WhileSaving holds it. Only after both can the panel be opened again from its button.
    co_await Seconds{1};
    co_await WhileSaving();
    SettingsBut->SetInteractable(true);
    SettingsMenu->SetActive(false);
    loadingImage->SetActive(false);
}

void TipsAndSettingsScript::HardTargetOn() {
    Game().hardTarget = true;
}

void TipsAndSettingsScript::HardTargetOff() {
    Game().hardTarget = false;
}

// Two flags hold three choices, so each of the three marker handlers writes both. Setting one
// alone could leave both true, a state that has no toggle of its own.
void TipsAndSettingsScript::PMarkerOn() {
    Game().pMarkerHidden = Game().pMarkerSpinHidden = false;
}

void TipsAndSettingsScript::PMarkerOff() {
    Game().pMarkerHidden = true;
    Game().pMarkerSpinHidden = false;
}

void TipsAndSettingsScript::PMarkerSpinOff() {
    Game().pMarkerHidden = false;
    Game().pMarkerSpinHidden = true;
}

void TipsAndSettingsScript::FieldSkillsNorm() {
    Game().fieldSkill = kNormalFieldSkill;
}

void TipsAndSettingsScript::FieldSkillsImproved() {
    Game().fieldSkill = kImprovedFieldSkill;
}

void TipsAndSettingsScript::NormalBowlSpeedOn() {
    Game().normBowlingSpeed = true;
    Game().fastBowlingSpeed = false;
}

// Neither flag set is a choice in itself, the one that ShowSettings shows with NormSpeedOff.
void TipsAndSettingsScript::NormalBowlSpeedOff() {
    Game().normBowlingSpeed = Game().fastBowlingSpeed = false;
}

void TipsAndSettingsScript::FastBowlSpeedOn() {
    Game().normBowlingSpeed = false;
    Game().fastBowlingSpeed = true;
}

void TipsAndSettingsScript::EasyBowlingOn() {
    Game().bowlingDifficulty = kEasyBowlingHelp;
}

// Zero means off, since ShowSettings tests for a value above 0.
void TipsAndSettingsScript::EasyBowlingOff() {
    Game().bowlingDifficulty = 0;
}

void TipsAndSettingsScript::NormBattingOn() {
    Game().hardBatting = Game().easyBatting = false;
}

// Chooses hard batting. Normal batting is the state in which both flags are false.
void TipsAndSettingsScript::NormBattingOff() {
    Game().hardBatting = true;
    Game().easyBatting = false;
}

void TipsAndSettingsScript::EasyBattingOn() {
    Game().easyBatting = true;
    Game().hardBatting = false;
}

void TipsAndSettingsScript::VibrationsOn() {
    Game().gameVibration = true;
    Vibrate();
}

void TipsAndSettingsScript::VibrationsOff() {
    Game().gameVibration = false;
}

} // namespace dm
