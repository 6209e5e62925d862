#pragma once

#include "match/ScoreSheet.h"
#include "platform/Platform.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <optional>

namespace dm {

namespace ui {
class Slider;
} // namespace ui

class PropAnimator;
class TouchInput;

/// The head-up display of a match. Others write its counters and tell it what to show; its buttons open the
/// side menu, zoom the radar and switch power batting.
class UIScript : public Component {
public:
    /// The play controls, which make way for cut scenes.
    void ShowUI();
    void HideUI();
    void ShowNewBatsmin();
    void HideNewBatsmin();

    /// Offers the player a run.
    void RunButton();
    /// Shows the run panel while the computer's batsmen may run.
    void AiRunGuide();
    void HideRunButton();

    /// Shows the referee's `feedBack` for a while.
    void StartFeedBack();
    void StartDisplayDot() { StartRoutine(DisplayResult({})); }
    void StartDisplayOne() { StartRoutine(DisplayResult(oneUI)); }
    void StartDisplayTwo() { StartRoutine(DisplayResult(twoUI)); }
    void StartDisplayThree() { StartRoutine(DisplayResult(threeUI)); }
    void StartDisplayFour() { StartRoutine(DisplayResult(fourUI)); }
    void StartDisplaySix() { StartRoutine(DisplayResult(sixUI)); }
    void StartDisplayOut() { StartRoutine(DisplayResult(outUI)); }

    // The buttons' handlers.
    void OpenSideMenu(); ///< or closes it
    void OpenPopUp();
    void ClosePopUp();
    void ActivatePowerShot();
    void scaleRadar();

    // Written during play.
    int over = 0;
    int ballsInOver = 0;
    int noOfBatsman = 0;      ///< wickets fallen
    int inBatA = 0;           ///< the striker's place in the batting order
    int inBatB = 1;           ///< the non-striker's
    int cSBatSkillLevel = 0;  ///< the incoming batsman's stars
    bool ruleDisplay = false; ///< the next pop-up also shows the backyard rules' pictures
    bool duck = false;        ///< the next "out" also shows the duck

    // The score bar.
    Ref<ui::Text> scoreUIText;
    Ref<ui::Text> overUIText;
    Ref<ui::Text> RRRateUI;
    Ref<ui::Text> targetUIText;
    Ref<SceneObject> targetBox; ///< hidden while there is nothing to chase
    Ref<ui::Text> batsmanUIText;
    Ref<ui::Text> bowlerUIText;
    Ref<ui::Text> points;
    Ref<ui::Text> feedBack;
    Ref<ui::Image> scoreUIimage;
    Ref<ui::Image> rrateUIimage;

    // The pop-up after a delivery.
    Ref<ui::Image> runsImg;
    Ref<ui::Image> duckImg;
    Ref<ui::Image> ruleAImg;
    Ref<ui::Image> rulesBImg;
    Sprite outUI, sixUI, fourUI, threeUI, twoUI, oneUI;

    // The play controls.
    Ref<ui::Image> radar;
    Ref<SceneObject> RunButtons;
    Ref<ui::Slider> runUISlider;
    Ref<SceneObject> powerButton;
    Ref<ui::Image> powerElectric;
    Ref<ui::Slider> powerSlider;
    Ref<SceneObject> cpPanel;
    Ref<SceneObject> SpeedSlider; ///< only where the player bowls

    // The new batsman's card.
    Ref<SceneObject> NewBatUI;
    Ref<ui::Text> cSbatsmanUIText;
    std::array<Ref<ui::Image>, 5> stars;

    // The side menu.
    Ref<SceneObject> sideMenu;
    Ref<PropAnimator> sideMenuPanel;
    Ref<SceneObject> doubleCheckExit;
    Ref<ui::Text> BowlPlansAmount; ///< only where the player bowls
    ScoreSheet scoreSheet;
    std::array<Ref<ui::Image>, ScoreSheet::kRows> inBatIndicator;

private:
    /// All that the score bar's lines depend on; they are only written anew when it changes.
    struct Figures {
        int currentScore;
        int wickets;
        int over;
        int ballsInOver;
        int target;
        int runsNeeded;
        float rRRate;
        bool chasing;
        bool lastOver;

        bool operator==(const Figures&) const = default;
    };

    void Wake() override;
    void Enable() override;
    void Start() override;
    void FrameUpdate() override;

    Figures CurrentFigures() const;
    void WriteScoreBar(const Figures& figures);
    void ShowRadarAndPower(bool show);
    void HideControlsForBottles();
    void SideScoreCard();
    void MarkBatsmenIn();
    void SlideSideMenuIn();
    void SlideSideMenuOut();
    void DelayedRunHide();
    void DeliveryReset();

    Routine WhosIn();
    Routine TimePaused();
    Routine HideSideMenu();
    Routine DelayHide();
    Routine FeedBack();
    Routine DisplayResult(Sprite picture);

    Ref<TouchInput> TouchInputScriptUI; ///< empty where the player bowls
    Ref<Teams> battingTeam;
    std::optional<Figures> written;
    bool sideHidden = true;
    bool viewRadar = false;
};

} // namespace dm
