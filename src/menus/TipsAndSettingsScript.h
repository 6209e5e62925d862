#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace dm {

namespace ui {
class Button;
class Text;
class Toggle;
} // namespace ui

/// The menu's overlays: the two sets of tips, the settings, and the message panel with its notices about cups
/// and its offers to unlock.
class TipsAndSettingsScript : public Component {
public:
    /// Opens the set for the player's next innings.
    void OpenTips();
    void TipsSwitchBat() { ShowTips(true, 0); }
    void TipsSwitchBowl() { ShowTips(false, 0); }
    void NextTip();
    void ExitTips();
    /// Loads the scene in which the match that is set up begins.
    void LoadFirstInnings();

    void OpenSettings();
    void StartExitSettings() { StartRoutine(ExitSettings()); }
    void HardTargetOn();
    void HardTargetOff();
    void PMarkerOn();
    void PMarkerOff();
    void PMarkerSpinOff();
    void FieldSkillsNorm();
    void FieldSkillsImproved();
    void NormalBowlSpeedOn();
    void NormalBowlSpeedOff();
    void FastBowlSpeedOn();
    void EasyBowlingOn();
    void EasyBowlingOff();
    void NormBattingOn();
    void NormBattingOff();
    void EasyBattingOn();
    void VibrationsOn();
    void VibrationsOff();

    /// Shows at most one notice about how a cup has ended, and grants what that cup unlocks.
    void checkNotifications();
    void closeNotification();
    void startUnlockVenueE();
    void startUnlockAPL();
    void startUnlockBRY();
    bool IsOfferingVenue() const { return offeringVenue; }

    bool loadingMatch = false; ///< The tips stand before a match, which starts when they end.
    Ref<SceneObject> loadingImage;

    Ref<SceneObject> tipsMenu, batTipsPanel, bowlTipsPanel;
    Ref<ui::Toggle> batTips, bowlTips;
    Ref<SceneObject> swipeImg, powerImg, blockImg, radarImg, aPointsImg, symbols;
    Ref<SceneObject> swipeBowlImg, swipeDownBowlImg, speedBowlImg, curveBowl, powerBowlImg, setupImg,
        plansImg;

    Ref<SceneObject> SettingsMenu;
    Ref<ui::Button> SettingsBut;
    Ref<ui::Toggle> hardTargetOn, hardTargetOff;
    Ref<ui::Toggle> pitchMarkOn, pitchMarkSpinOff, pitchMarkOff;
    Ref<ui::Toggle> fieldSkillOn, fieldSkillOff; ///< Improved, and normal.
    Ref<ui::Toggle> NormSpeedOn, NormSpeedOff, fastSpeedOn;
    Ref<ui::Toggle> bowlingEasyOn, bowlingEasyOff;
    Ref<ui::Toggle> battingEasiest, battingEasyOn, battingEasyOff; ///< Easy, normal and hard.
    Ref<ui::Toggle> vibrationsOn, vibrationsOff;

    Ref<SceneObject> notifiPanal;
    Ref<ui::Text> NoteHeader, NoteMessage;
    Ref<SceneObject> yesButton; ///< Under a notice, and under the offer of the venue.
    Ref<SceneObject> yesAPLButton, rulesButton;
    Ref<SceneObject> noButton; ///< Under every offer.

private:
    std::vector<Ref<SceneObject>> PagesOfOpenSet() const;
    void ShowTips(bool batting, int page);
    Routine Tips();

    void ShowSettings();
    Routine Settings();
    Routine ExitSettings();

    void showNotifaction();
    void ShowMessage(std::string header, std::string message, const Ref<SceneObject>& button);
    void ShowOffer(std::string header, const char* question, int price, const Ref<SceneObject>& button);

    bool batTipsOn = false;
    int tipPageNo = 0;
    bool offeringVenue = false;
};

} // namespace dm
