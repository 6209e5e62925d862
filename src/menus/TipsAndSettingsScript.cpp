/*
 * Handles the tips pages, the notices of cups won or lost, and the offers to unlock things for
 * points. The tips step through a batting or a bowling set and, if a match is waiting for them,
 * load its first innings on the way out. Notices and offers share one dialog, which ShowMessage
 * clears and fills again each time; the button passed to it decides which answer the player can
 * give.
 */
#include "menus/TipsAndSettingsScript.h"

#include "menus/Prices.h"
#include "platform/Platform.h"
#include "platform/ui/Widgets.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/UnlockScript.h"

namespace dm {
namespace {

using U = UnlockScript;
using Services = GameServicesScript;

/// Shown once, unless its prize has been handed over already.
struct WinNotice {
    // Pointers to members let one loop read and clear a different flag of UnlockScript for each
    // row.
    bool U::*won;
    const char* message;
    bool U::*prize = nullptr;
    void (Services::*reportPrize)() = nullptr;
};

/// Shown at every visit until that cup is won or the game is closed.
struct LossNotice {
    bool U::*lost;
    const char* header;
    const char* message;
};

constexpr WinNotice kWinNotices[]{
    {&U::wTrophyFinalWon, "You have Unlocked the Arena at night.", &U::StadiumDNight, &Services::UnlockArena},
    {&U::t8TrophyFinalWon, "You have Unlocked SSV Garden at night.", &U::StadiumCNight, &Services::UnlockSSV},
    {&U::seriesPlateWon, "You have won an extra 500 Awesome points."},
    {&U::ruleTrophyWon, "You have defeated everyone and unlocked the Awesome All-Stars.", &U::allStars,
     &Services::UnlockAllStars},
};

constexpr LossNotice kLossNotices[]{
    {&U::wTrophyFinalLost, "SORRY!",
     "At least you made it to the final. Maybe next time you can go all the way."},
    {&U::t8TrophyFinalLost, "SORRY!",
     "At least you made it to the finals. Maybe next time you can go all the way."},
    {&U::seriesPlateLost, "TO BAD", "Better luck next time."},
};

} // namespace

void TipsAndSettingsScript::OpenTips() {
    const bool batting = !GameManager::Instance().playerIsBowling;
    loadingImage->SetActive(true);
    // Opens at the page last seen if the same set is wanted again, otherwise at the first. After
    // leaving the batting tips at page 3, a bowling match starts at page 0.
    ShowTips(batting, batting == batTipsOn ? tipPageNo : 0);
    StartRoutine(Tips());
}

Routine TipsAndSettingsScript::Tips() {
    tipsMenu->SetActive(true);
    // The loading picture stays for a second after the menu has been switched on.
    co_await Seconds{1};
    loadingImage->SetActive(false);
}

// The order here is the order of the pages, and the length of the list tells NextTip when to wrap.
std::vector<Ref<SceneObject>> TipsAndSettingsScript::PagesOfOpenSet() const {
    if (batTipsOn) return {swipeImg, powerImg, blockImg, radarImg, aPointsImg, symbols};
    return {swipeBowlImg, swipeDownBowlImg, speedBowlImg, curveBowl, powerBowlImg, setupImg, plansImg};
}

void TipsAndSettingsScript::ShowTips(bool batting, int page) {
    // Has to be set before the loop below, as PagesOfOpenSet chooses its list by it.
    batTipsOn = batting;
    tipPageNo = page;
    batTipsPanel->SetActive(batting);
    bowlTipsPanel->SetActive(!batting);
    (batting ? batTips : bowlTips)->SetOn(true);
    for (int number = 0; const Ref<SceneObject>& picture : PagesOfOpenSet())
        picture->SetActive(number++ == page);
}

void TipsAndSettingsScript::NextTip() {
    // The last page leads back to the first: of six batting pages, page 5 gives (5 + 1) % 6 = 0.
    // With a match waiting, that ends the tips instead.
    const int next = (tipPageNo + 1) % int(PagesOfOpenSet().size());
    if (next == 0 && loadingMatch) return ExitTips();
    ShowTips(batTipsOn, next);
}

void TipsAndSettingsScript::ExitTips() {
    UnlockScript::Instance().firstTimeTips = true;
    tipsMenu->SetActive(false);
    // Reads and clears the flag in one step, so opening the tips again later does not load another
    // match.
    if (std::exchange(loadingMatch, false)) LoadFirstInnings();
}

void TipsAndSettingsScript::LoadFirstInnings() {
    loadingImage->SetActive(true);
    RequestScene(GameManager::Instance().bowlFirst ? "CricketBowling" : "Cricket");
}

void TipsAndSettingsScript::checkNotifications() {
    Log("Check Notifications");
    showNotifaction();
}

void TipsAndSettingsScript::showNotifaction() {
    UnlockScript& progress = UnlockScript::Instance();
    // At most one win is dealt with per call, in the order of the list; the others keep their
    // flags for a later call. Losses are looked at only when no win is pending.
    for (const WinNotice& notice : kWinNotices) {
        if (!std::exchange(progress.*notice.won, false)) continue;
        // The prize flag is tested before UnlockOnce is handed that same flag. A row without a
        // prize always shows its message.
        if (!notice.prize || !(progress.*notice.prize)) ShowMessage("WELL DONE", notice.message, yesButton);
        if (notice.prize) Services::Instance().UnlockOnce(progress.*notice.prize, notice.reportPrize);
        DataManager::Instance().SaveStats();
        return;
    }
    for (const LossNotice& notice : kLossNotices)
        if (progress.*notice.lost) return ShowMessage(notice.header, notice.message, yesButton);
}

void TipsAndSettingsScript::startUnlockVenueE() {
    ShowOffer("UNLOCK VENUE", "Would you like to unlock this venue?", prices::kEdenOval, yesButton);
    // Set after ShowOffer, which goes through closeNotification and would clear it.
    offeringVenue = true;
}

void TipsAndSettingsScript::startUnlockAPL() {
    ShowOffer("UNLOCK APL", "Would you like to unlock the APL?", prices::kLeague, yesAPLButton);
    // ShowOffer has just switched this button on. With 3999 points it is hidden again and only the
    // refusal is left; 4000 is enough to keep it.
    yesAPLButton->SetActive(GameManager::Instance().aPoints >= prices::kLeague);
}

void TipsAndSettingsScript::startUnlockBRY() {
    ShowOffer("UNLOCK BACKYARD RULES", "You are about to unlock backyard rules!", prices::kBackyardRules,
              rulesButton);
}

void TipsAndSettingsScript::ShowOffer(std::string header, const char* question, int price,
                                      const Ref<SceneObject>& button) {
    ShowMessage(std::move(header), fmt::format("{} Costs {} Awesome points.", question, price), button);
    // Comes after ShowMessage, which hides this button along with the rest.
    noButton->SetActive(true);
}

void TipsAndSettingsScript::ShowMessage(std::string header, std::string message,
                                        const Ref<SceneObject>& button) {
    // Clears away the buttons of an earlier message, so that `button` is the only one showing when
    // this returns.
    closeNotification();
    NoteHeader->SetText(std::move(header));
    NoteMessage->SetText(std::move(message));
    button->SetActive(true);
    notifiPanal->SetActive(true);
}

void TipsAndSettingsScript::closeNotification() {
    // Plain notices and the venue offer both use `yesButton`, so this flag must not outlive the
    // offer that set it.
    offeringVenue = false;
    for (const auto& part : {yesButton, yesAPLButton, rulesButton, noButton, notifiPanal})
        part->SetActive(false);
}

} // namespace dm
