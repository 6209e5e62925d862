/*
 * Opens, swaps and fades the menu's panels, each described by a MenuPanel from MenuPanels.h.
 * Button handlers go through ShowOrHide, which toggles a panel and reports whether it is now open,
 * and on opening they fill it and fade out the one it replaces. Hiding runs as a named routine, so
 * that opening the same panel again can stop it halfway. The main panel has a fade of its own,
 * which stops as soon as another panel starts to hide.
 */
#include "menus/InningsChoice.h"
#include "menus/MenuPanels.h"
#include "platform/Platform.h"
#include "platform/animation/PropAnimator.h"
#include "platform/ui/PanelGroup.h"
#include "state/GameManager.h"
#include "tournaments/TournamentScript.h"

// Moving about the menu: which panel each button opens, and how the panels show and hide.
namespace dm {
namespace {

using namespace panels;

constexpr const char* kHideMain = "HideMain";
constexpr float kPanelFadeSeconds = 1;
constexpr float kMainFadeSeconds = 2;

// The alpha falls by the frame's share of the whole time: at 0.02 seconds a frame, a one-second
// fade takes about 50 steps. It may end slightly below 0.
Routine FadeOut(Ref<ui::PanelGroup> group, float seconds) {
    while (group->alpha > 0) {
        group->alpha -= FrameTime() / seconds;
        co_await NextFrame{};
    }
}

/// A cup's set-up stays open under the bat-or-bowl screen, and must not answer while that covers it. One that
/// is on its way out stays silent.
void LetCupSetUpAnswer(MainMenuScript& menu, bool answers) {
    for (const MenuPanel* panel : {&kOneTeam, &kPools, &kSeries}) {
        ui::PanelGroup& group = *(menu.*panel->group);
        // StartHiding alone leaves isOpen set until the fade ends, so the alpha test is what
        // singles out a panel on its way out.
        if (menu.*panel->isOpen && group.alpha >= 1) group.answers = answers;
    }
}

void EnterCupMode() {
    GameManager& game = GameManager::Instance();
    game.friendly = game.miniGame = game.miniBowl = false;
}

} // namespace

void MainMenuScript::TornSelect() {
    // A second press closes the carousel, and the cup set-up below must then not run.
    if (!ShowOrHide(kCarousel)) return;
    tournScript->ShowCup();
    EnterCupMode();
    StartHidingMain();
}

void MainMenuScript::APLSelect() {
    if (!ShowOrHide(kLeague)) return;
    tournScript->APLSelect();
    EnterCupMode();
    StartHidingMain();
}

void MainMenuScript::StatsSelect() {
    if (ShowOrHide(kStatistics)) StartHidingMain();
}

void MainMenuScript::MiniGames() {
    GameManager& game = GameManager::Instance();
    // The flag follows the panel: opening it turns challenge mode on, closing it turns friendly on
    // instead.
    game.miniGame = ShowOrHide(kChallenges);
    game.friendly = !game.miniGame;
    if (game.miniGame) return StartHidingMain();
    game.miniBowl = false;
}

void MainMenuScript::PickTeams() {
    if (!ShowOrHide(kTwoTeams)) return;
    ShowTwoTeams();
    // A friendly is reached from the main panel and a series from the carousel, so friendly tells
    // which of them to fade.
    GameManager::Instance().friendly ? StartHidingMain() : StartHiding(kCarousel);
}

void MainMenuScript::PickTeamsSingle() {
    progressOption->SetActive(false);
    if (!ShowOrHide(kOneTeam)) return;
    ShowCupTeams();
    ShowMatchChoices();
    StartHiding(kCarousel);
}

void MainMenuScript::PickVenue() {
    if (!ShowOrHide(kVenue)) return;
    ShowVenueOnOpening();
    StartHiding(kTwoTeams);
}

void MainMenuScript::SeriesOptions() {
    if (!ShowOrHide(kSeries)) return;
    ShowMatchChoices();
    StartHiding(kTwoTeams);
}

void MainMenuScript::TournPoolSelect() {
    if (ShowOrHide(kPools)) StartHiding(kOneTeam);
}

void MainMenuScript::BowlingOption() {
    const bool opens = ShowOrHide(kInnings);
    // Opening silences the cup panel underneath, and closing lets it answer again.
    LetCupSetUpAnswer(*this, !opens);
    if (!opens) return inningsChoice->CancelToss();
    inningsChoice->Open();
    StartHiding(kVenue);
}

// Closes one panel and brings back the one before it. Unlike the button handlers it doesn't
// toggle, so the result is the same whatever state the two were in.
void MainMenuScript::StepBack(const MenuPanel* from, const MenuPanel* to) {
    SetOpen(*from, false);
    StartHiding(*from);
    Open(*to);
    (this->*to->controller)->JumpTo(to->openValue);
}

void MainMenuScript::LeaveTeams() {
    GameManager::Instance().friendly ? PickTeams() : StepBack(&kTwoTeams, &kCarousel);
}

/// A cup's last panel is still open underneath.
void MainMenuScript::LeaveBowlingOption() {
    BowlingOption();
    // BowlingOption has already started to hide the innings panel. The hide begun here replaces
    // that one, as both run under the same routine name.
    if (GameManager::Instance().friendly) StepBack(&kInnings, &kVenue);
}

// Returns true when the panel was opened and false when it starts to close. Callers use this to
// skip the set-up on closing.
bool MainMenuScript::ShowOrHide(const MenuPanel& panel) {
    if (!(this->*panel.isOpen)) {
        Open(panel);
        return true;
    }
    SetOpen(panel, false);
    StartHiding(panel);
    return false;
}

void MainMenuScript::SetOpen(const MenuPanel& panel, bool open) {
    // The comparison serves both kinds of controller: with openValue false, opening writes false
    // and closing writes true.
    this->*panel.isOpen = open;
    (this->*panel.controller)->SetBool(panel.parameter, open == panel.openValue);
}

void MainMenuScript::Open(const MenuPanel& panel) {
    // A fade still running would go on lowering the alpha and finally switch off the panel just
    // opened.
    StopRoutine(panel.hideRoutine);
    (this->*panel.group)->alpha = 1;
    (this->*panel.group)->answers = true;
    (this->*panel.object)->SetActive(true);
    SetOpen(panel, true);
}

void MainMenuScript::StartHiding(const MenuPanel& panel) {
    (this->*panel.group)->answers = false;
    StopRoutine(panel.hideRoutine);
    StartRoutine(Hide(&panel), panel.hideRoutine);
}

void MainMenuScript::StartHidingMain() {
    canvasGroupMain->answers = false;
    StartRoutine(HideMain(), kHideMain);
}

/// The main panel comes back at once, behind whatever else is open.
Routine MainMenuScript::Hide(const MenuPanel* panel) {
    // Otherwise the main panel's own fade would carry on and undo the alpha restored below.
    StopRoutine(kHideMain);
    canvasGroupMain->alpha = 1;
    canvasGroupMain->answers = true;
    co_await FadeOut(this->*panel->group, kPanelFadeSeconds);
    // Needed for panels hidden without ShowOrHide, such as the carousel behind the teams. If it
    // stayed set, their next press would close instead of open.
    this->*panel->isOpen = false;
    (this->*panel->controller)->JumpTo(!panel->openValue);
    (this->*panel->object)->SetActive(false);
}

Routine MainMenuScript::HideMain() {
    return FadeOut(canvasGroupMain, kMainFadeSeconds);
}

} // namespace dm
