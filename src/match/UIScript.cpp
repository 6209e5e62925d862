/*
 * Keeps the match display in step with the game by two routes. The score bar is polled: each frame
 * gathers its figures and rewrites the texts only if one has changed. Everything else is pushed,
 * by direct calls, button handlers and the events heard in Enable, with routines timing what must
 * vanish by itself. The side menu and the zoomed radar both stop the game through the one global
 * time scale.
 */
#include "match/UIScript.h"

#include "batting/TouchInput.h"
#include "fielding/Fielding.h"
#include "fielding/KeeperFielding.h"
#include "match/EventManager.h"
#include "platform/animation/PropAnimator.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/Teams.h"

#include <fmt/format.h>

#include <cmath>

namespace dm {
namespace {

constexpr Color maroon = Color::Bytes(120, 24, 70);
constexpr Color mediumBlue = Color::Bytes(24, 56, 120);
constexpr Color pinkIsh = Color::Bytes(248, 75, 107);
constexpr Color purple = Color::Bytes(126, 41, 214);
constexpr Color gold = Color::Bytes(225, 132, 31);
constexpr Color brownRed = Color::Bytes(94, 23, 23);
constexpr Color greenIsh = Color::Bytes(7, 88, 88);

constexpr float kBallsInLastOver = 6;
/// Where the non-striker waits, along the pitch.
constexpr float kRunStartZ = 9.4F;

constexpr double kSideMenuSeconds = 0.5; // time for it to slide
constexpr double kRunHideSeconds = 1.6;
constexpr double kFeedbackSeconds = 3;
constexpr double kPopUpDelaySeconds = 0.5;
constexpr double kPopUpSeconds = 1.5;

struct BoxColors {
    Color score;
    Color rate;
};

// A friendly ignores cupMode and shares blue and maroon with a Series.
BoxColors ColorsOfMatch(const GameManager& game) {
    if (!game.friendly) {
        switch (game.cupMode) {
        case CupMode::WorldTrophy: return {purple, pinkIsh};
        case CupMode::TopEight: return {brownRed, gold};
        case CupMode::RuleThemAll: return {kBlack, greenIsh};
        case CupMode::Apl: return {kBlack, purple};
        case CupMode::Series: break;
        }
    }
    return {mediumBlue, maroon};
}

/// To one decimal, with halves rounded up as a scorer would: 25 off 24 balls is 6.3.
std::string RateText(float runsPerOver) {
    // 25 off 24 is exactly 6.25, which the format alone would round to the even digit, 6.2.
    // Rounding 62.5 to 63 first gives 6.3.
    return fmt::format("{:.1f}", std::round(runsPerOver * 10) / 10);
}

/// A square whose middle lies that far left of and below the screen's top right corner.
constexpr ui::Place RadarPlace(float left, float down, float side) {
    return {ui::At(1, side, -left), ui::At(0, side, down)};
}
constexpr ui::Place kSmallRadar = RadarPlace(144, 293, 218);
// Half of 800 is 400, so with its middle 410 from the right the zoomed square stops 10 short of
// the screen's edge.
constexpr ui::Place kZoomedRadar = RadarPlace(410, 574, 800);

} // namespace

void UIScript::Wake() {
    const GameManager& game = GameManager::Instance();
    // Stays empty when the player bowls, and ActivatePowerShot relies on that to do nothing.
    if (!game.playerIsBowling) TouchInputScriptUI = FindByTag<TouchInput>("MainCamera");
    battingTeam = FindByTag<Teams>("TeamsTag");
    powerElectric->Hide();
    radar->GetFrame().place = kSmallRadar;

    const BoxColors colors = ColorsOfMatch(game);
    scoreUIimage->color = colors.score;
    rrateUIimage->color = colors.rate;
}

void UIScript::Enable() {
    Listen(EventManager::NextDelivery, &UIScript::DeliveryReset);
    Listen(Fielding::HideRunButtons, &UIScript::DelayedRunHide);
    Listen(KeeperFielding::HideRunButtons, &UIScript::DelayedRunHide);
}

void UIScript::Start() {
    sideMenu->SetActive(false);
    if (GameManager::Instance().miniBowl) HideControlsForBottles();
    SideScoreCard();
    for (const auto& picture : {runsImg, duckImg, ruleAImg, rulesBImg}) picture->Hide();
    duck = false;
    MarkBatsmenIn();
}

void UIScript::FrameUpdate() {
    const Figures figures = CurrentFigures();
    // Until the first write `written` is empty and equals no figures, so the first frame always
    // fills the bar.
    if (figures != written) WriteScoreBar(figures);
}

UIScript::Figures UIScript::CurrentFigures() const {
    const GameManager& game = GameManager::Instance();
    const EventManager& referee = EventManager::Instance();
    const bool chasing = EventManager::IsChase();
    return {.currentScore = game.currentTotal,
            .wickets = noOfBatsman,
            .over = over,
            .ballsInOver = ballsInOver,
            .target = game.targetTotal,
            .runsNeeded = int(referee.newTarget),
            .rRRate = chasing ? referee.runsRequired : referee.runRate,
            .chasing = chasing,
            .lastOver = referee.remainingBalls <= kBallsInLastOver};
}

void UIScript::WriteScoreBar(const Figures& figures) {
    written = figures;
    scoreUIText->SetText(fmt::format("{}/{}", figures.currentScore, figures.wickets));
    overUIText->SetText(fmt::format("Over {}.{}", figures.over, figures.ballsInOver));
    targetUIText->SetNumber(figures.target);
    targetBox->SetActive(figures.chasing);
    // With six balls or fewer left in a chase, the line gives the whole number of runs needed
    // instead of a rate.
    if (figures.chasing && figures.lastOver)
        RRRateUI->SetText(fmt::format("RR {}", figures.runsNeeded));
    else
        RRRateUI->SetText((figures.chasing ? "RRR " : "RR ") + RateText(figures.rRRate));
}

void UIScript::ShowUI() {
    const GameManager& game = GameManager::Instance();
    // Bottles mode must go through its own branch here too, or the radar and power controls hidden
    // in Start would come back after a cut scene.
    if (game.miniBowl)
        HideControlsForBottles();
    else
        ShowRadarAndPower(true);
    if (game.playerIsBowling) SpeedSlider->SetActive(true);
}

void UIScript::HideUI() {
    ShowRadarAndPower(false);
    RunButtons->SetActive(false);
    // The duck belongs to the outcome it pops up beside: left alone it would sit over a new batsman's card.
    runsImg->Hide();
    duckImg->Hide();
    // The slider exists only where the player bowls, so it is not touched otherwise.
    if (GameManager::Instance().playerIsBowling) SpeedSlider->SetActive(false);
}

void UIScript::ShowRadarAndPower(bool show) {
    // The whole object, so that a hidden radar cannot be tapped.
    radar->Object().SetActive(show);
    powerButton->SetActive(show);
    powerSlider->SetEnabled(show);
    cpPanel->SetActive(show);
}

void UIScript::HideControlsForBottles() {
    batsmanUIText->SetText("Bottles");
    ShowRadarAndPower(false);
}

void UIScript::ShowNewBatsmin() {
    NewBatUI->SetActive(true);
    // Reads cSBatSkillLevel now, so the caller has to set it before showing the card.
    LightStars(stars, cSBatSkillLevel);
}

void UIScript::HideNewBatsmin() {
    NewBatUI->SetActive(false);
    ShowUI();
}

void UIScript::RunButton() {
    RunButtons->SetActive(true);
}

void UIScript::AiRunGuide() {
    RunButtons->SetActive(true);
    // Puts the slider at the non-striker's waiting place, so that the guide begins from there.
    runUISlider->SetValue(kRunStartZ);
}

void UIScript::HideRunButton() {
    RunButtons->SetActive(false);
}

void UIScript::DeliveryReset() {
    HideRunButton();
}

void UIScript::DelayedRunHide() {
    StartRoutine(DelayHide());
}

Routine UIScript::DelayHide() {
    co_await Seconds{kRunHideSeconds};
    HideRunButton();
}

void UIScript::StartFeedBack() {
    StartRoutine(FeedBack());
}

Routine UIScript::FeedBack() {
    // The text is copied to the screen once, so the referee's feedBack must be set before this
    // starts. Both are emptied three seconds later.
    feedBack->SetText(EventManager::Instance().feedBack);
    co_await Seconds{kFeedbackSeconds};
    EventManager::Instance().feedBack.clear();
    feedBack->SetText("");
}

Routine UIScript::DisplayResult(Sprite picture) {
    co_await Seconds{kPopUpDelaySeconds};
    // A dot ball passes an empty picture; testing that first keeps it from counting as out should
    // outUI be empty as well.
    const bool out = picture && picture == outUI;
    if (picture) runsImg->Show(picture);
    // The exchange uses the flag up, so one duck is shown once. It is reached only for an out, and
    // any other result leaves the flag set.
    if (out && std::exchange(duck, false)) duckImg->Show();
    // Read after the half-second delay, so ruleDisplay may still be set just after the pop-up was
    // started. A dot ball can show these pictures too.
    ruleAImg->SetEnabled(ruleDisplay);
    rulesBImg->SetEnabled(ruleDisplay);

    co_await Seconds{kPopUpSeconds};
    ruleAImg->Hide();
    rulesBImg->Hide();
    runsImg->Hide();
    if (out) duckImg->Hide();
}

void UIScript::SideScoreCard() {
    scoreSheet.WriteNames(*battingTeam);
}

void UIScript::MarkBatsmenIn() {
    // Visits every row, so the marks of batsmen who have left are cleared along with setting the
    // two now in.
    for (int row = 0; row < ScoreSheet::kRows; ++row)
        inBatIndicator[std::size_t(row)]->SetEnabled(row == inBatA || row == inBatB);
}

void UIScript::OpenSideMenu() {
    // Whatever the last press set going must not finish after this one.
    StopRoutine("sideMenu");
    if (sideHidden)
        SlideSideMenuIn();
    else
        SlideSideMenuOut();
}

void UIScript::SlideSideMenuIn() {
    const GameManager& game = GameManager::Instance();
    sideMenu->SetActive(true);
    // Scores are refreshed at each opening, whereas the names were written once in Start.
    scoreSheet.WriteScores();
    if (game.playerIsBowling) BowlPlansAmount->SetNumber(game.bowlingPlans);
    sideMenuPanel->SetBool("isHidden", false);
    sideHidden = false;
    // Shares the name "sideMenu" with the closing routine, so that OpenSideMenu can stop whichever
    // of the two is pending.
    StartRoutine(WhosIn(), "sideMenu");
}

void UIScript::SlideSideMenuOut() {
    sideMenuPanel->SetBool("isHidden", true);
    sideHidden = true;
    // Lifts the pause that TimePaused may have set; nothing later in the closing does so.
    SetTimeScale(1);
    StartRoutine(HideSideMenu(), "sideMenu");
}

Routine UIScript::WhosIn() {
    MarkBatsmenIn();
    co_await NextFrame{};
    co_await TimePaused();
}

Routine UIScript::TimePaused() {
    // Lets the panel finish sliding in before time is stopped.
    co_await Seconds{kSideMenuSeconds};
    // An innings that ended meanwhile has put its panel over the menu, where nobody could end a pause.
    if (EventManager::Instance().resultChecked)
        SlideSideMenuOut();
    else
        SetTimeScale(0);
}

Routine UIScript::HideSideMenu() {
    // The menu stays active for the half second of its slide, or it would disappear at once.
    co_await Seconds{kSideMenuSeconds};
    sideMenu->SetActive(false);
}

void UIScript::OpenPopUp() {
    doubleCheckExit->SetActive(true);
}

void UIScript::ClosePopUp() {
    doubleCheckExit->SetActive(false);
}

void UIScript::ActivatePowerShot() {
    if (!TouchInputScriptUI) return;
    // A reference, so the toggle below changes the referee's own flag; the electric picture and
    // the batting mode then follow the new value.
    bool& powerMode = EventManager::Instance().powerMode;
    powerMode = !powerMode;
    powerElectric->SetEnabled(powerMode);
    if (powerMode)
        TouchInputScriptUI->PowerBatting();
    else
        TouchInputScriptUI->NormalBatting();
}

void UIScript::scaleRadar() {
    viewRadar = !viewRadar;
    radar->GetFrame().place = viewRadar ? kZoomedRadar : kSmallRadar;
    // Zooming in stops play and zooming out sets the normal speed, whatever the time scale was
    // before.
    SetTimeScale(viewRadar ? 0 : 1);
}

} // namespace dm
