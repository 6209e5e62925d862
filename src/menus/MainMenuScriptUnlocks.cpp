/*
 * Sells Eden Oval, the league and the backyard rules for Awesome points, then takes the player
 * into what was bought. A check method shows either the way in or the offer, and the matching
 * unlock method closes the notice, pays through Buy and saves. Points live in GameManager and the
 * flags in UnlockScript, so both change together in Buy before a save routine starts. The backyard
 * panel also switches its rules on and off for later matches.
 */
#include "menus/InningsChoice.h"
#include "menus/MainMenuScript.h"
#include "menus/Prices.h"
#include "menus/SaveProgress.h"
#include "menus/TipsAndSettingsScript.h"
#include "platform/Platform.h"
#include "platform/ui/Widgets.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/UnlockScript.h"

// What the menu sells, the venues, the league and the backyard rules, and the matches that they open.
namespace dm {
namespace {

constexpr int kBackyardRunsOffTarget = 10;
constexpr double kVenueSaveSeconds = 1;

/// Pays for the unlock and sets its flag, if it is still locked and the points suffice.
bool Buy(bool& unlocked, int price) {
    // A reference, so the subtraction below changes the player's real balance. Points equal to the
    // price are enough and leave 0.
    int& points = GameManager::Instance().aPoints;
    if (unlocked || points < price) return false;
    points -= price;
    unlocked = true;
    return true;
}

} // namespace

/// Its button also acknowledges the notices about cups.
void MainMenuScript::UnlockVenue() {
    // Read before the notice is closed, since closing it may end the offer.
    const bool offered = tipsScript->IsOfferingVenue();
    tipsScript->closeNotification();
    if (!offered || !Buy(UnlockScript::Instance().stadiumE, prices::kEdenOval)) return;
    GameServicesScript::Instance().UnlockEden();
    StartRoutine(LoadSceneSave());
}

Routine MainMenuScript::LoadSceneSave() {
    loadingImage->SetActive(true);
    // Buying from the venue panel skips the innings choice, so the match is fixed here as batting
    // only.
    inningsChoice->SetIfBowling(InningsChoice::kBatOnly);
    // Loading waits for the save, so that the purchase is stored before the menu is left.
    co_await SaveProgress(kVenueSaveSeconds);
    LoadScene();
}

void MainMenuScript::CheckAPLunlock() {
    UnlockScript::Instance().wootWoot ? APLSelect() : tipsScript->startUnlockAPL();
}

void MainMenuScript::UnlockAPL() {
    tipsScript->closeNotification();
    if (Buy(UnlockScript::Instance().wootWoot, prices::kLeague)) StartRoutine(LoadAPLSave());
}

Routine MainMenuScript::LoadAPLSave() {
    // The league panel opens only once the save routine has finished.
    co_await SaveProgress();
    APLSelect();
}

void MainMenuScript::ShowBackyardLock() {
    const bool locked = !UnlockScript::Instance().garden;
    // An empty text blanks the labels once the rules are owned, so the same method serves before
    // and after the purchase.
    const auto whileLocked = [locked](const std::string& text) { return locked ? text : ""; };
    byrLock->SetEnabled(locked);
    aplbyrInfo->SetEnabled(locked);
    byrLockText->SetText(whileLocked(fmt::format("{} points to unlock", prices::kBackyardRules)));
    yardPointsReq->SetText(whileLocked(fmt::format("Costs {} Awesome points", prices::kBackyardRules)));
}

void MainMenuScript::CheckBYRunlock() {
    const GameManager& game = GameManager::Instance();
    const bool unlocked = UnlockScript::Instance().garden;
    YardRulesPanel->SetActive(true);
    // The panel has a play part and an unlock part, and exactly one of them shows. The unlock
    // button also needs enough points.
    yardPlay->SetActive(unlocked);
    yardUnlock->SetActive(!unlocked);
    yardPlayBt->SetInteractable(unlocked);
    yardUnlockBt->SetInteractable(!unlocked && game.aPoints >= prices::kBackyardRules);
    (game.gardenRules ? yardRulesOn : yardRulesOff)->SetOn(true);
}

void MainMenuScript::UnlockBYRpressed() {
    tipsScript->startUnlockBRY();
}

void MainMenuScript::UnlockBYR() {
    tipsScript->closeNotification();
    if (!Buy(UnlockScript::Instance().garden, prices::kBackyardRules)) return;
    // Refreshes the locks and price labels at once, without waiting for the save.
    ShowBackyardLock();
    StartRoutine(SaveProgress());
}

void MainMenuScript::BYRselect(bool BYrules) {
    GameManager& game = GameManager::Instance();
    game.gardenRules = BYrules;
    // The rules carry 10 runs off the target while they are on and 0 while they are off.
    game.gRulesExtras = BYrules ? kBackyardRunsOffTarget : 0;
    // They hold in every match from now on, also after the game is closed from the panel.
    DataManager::Instance().SaveStats();
}

void MainMenuScript::PlayBYR() {
    // Sets the extra again from the remembered choice, because CloseBYRPanel and IsMiniGame put it
    // to 0 without touching gardenRules.
    BYRselect(GameManager::Instance().gardenRules);
    YardRulesPanel->SetActive(false);
    // Has to precede PickTeams, which looks at friendly to decide whether the main panel or the
    // carousel fades out.
    IsFriendly(true);
    PickTeams();
}

void MainMenuScript::CloseBYRPanel() {
    GameManager::Instance().gRulesExtras = 0;
    YardRulesPanel->SetActive(false);
}

} // namespace dm
