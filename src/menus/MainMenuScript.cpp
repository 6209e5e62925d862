/*
 * Brings the main menu up in a chain of routines. Start locks the buttons and runs
 * CheckConnection, which gives the game services time to sign in; LoadStatsMG then makes the two
 * loads, and CheckUnlock frees the buttons. The gameLoaded flag of GameManager tells a launch from
 * a return to the menu, which waits less. Meanwhile FrameUpdate redraws the points and turns the
 * loading ring.
 */
#include "menus/MainMenuScript.h"

#include "menus/MiniGamesScript.h"
#include "menus/TipsAndSettingsScript.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/ui/Widgets.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/SaveWaits.h"
#include "state/UnlockScript.h"

namespace dm {
namespace {

constexpr int kFrameRate = 30;
constexpr float kRingDegreesPerSecond = 180;
constexpr double kFirstCheckSeconds = 3.2;

/// The scene has started the sign-in, which gets two more chances before the game goes on without it.
Routine AwaitServicesAtLaunch() {
    co_await Seconds{6};
    for (int check = 0; check < 2; ++check) {
        if (!GameServicesScript::Instance().IsInitialised()) co_await Seconds{4};
        co_await NextFrame{};
    }
}

// Takes about 3 seconds, or 5 when it has to ask for the sign-in again.
Routine AwaitServicesOnReturn() {
    co_await Seconds{3};
    if (!GameServicesScript::Instance().IsInitialised()) {
        GameServicesScript::Instance().login();
        co_await Seconds{2};
    }
    co_await NextFrame{};
}

void ApplyFirstRunDefaults(GameManager& game) {
    // The exchange sets the flag as it reads it, so a second call leaves the two marker settings
    // alone.
    if (std::exchange(game.firstTimeLoaded, true)) return;
    game.pMarkerSpinHidden = true;
    game.pMarkerHidden = false;
}

} // namespace

void MainMenuScript::Wake() {
    SetTargetFrameRate(kFrameRate);
}

void MainMenuScript::Start() {
    GameManager& game = GameManager::Instance();
    tipsScript = Object().Get<TipsAndSettingsScript>();
    game.tightLine = false;
    game.gameType = 0;
    game.currentTotal = 0;
    game.final = false;
    venue = game.venue;
    SetOrientation(Orientation::Portrait);
    AllowButtons(false);
    StartRoutine(CheckConnection());
    tipsScript->checkNotifications();
}

void MainMenuScript::FrameUpdate() {
    const GameManager& game = GameManager::Instance();
    awesomePoints->SetText(fmt::format("{:06}", game.aPoints));
    rankingSc->SetText(fmt::format("{:06}", game.rankingScore));
    // At 30 frames a second a step is 6 degrees; from 357 the ring goes to 3, not 363.
    loadingRing->rotation = std::fmod(loadingRing->rotation + kRingDegreesPerSecond * FrameTime(), 360.0F);
}

Routine MainMenuScript::CheckConnection() {
    loadingTxt->SetText("Loading...");
    cloudTxt->SetText("");
    if (GameManager::Instance().gameLoaded) {
        co_await AwaitServicesOnReturn();
        // On a return the title screen goes before the loads, so from here to CheckUnlock it is
        // the locked buttons that hold the player back.
        loadingImage->SetActive(false);
    } else {
        co_await AwaitServicesAtLaunch();
    }
    co_await EndOfFrame{};
    StartRoutine(LoadStatsMG());
}

Routine MainMenuScript::LoadStatsMG() {
    GameManager& game = GameManager::Instance();
    loadingTxt->SetText("Checking saved data!");
    if (game.gameLoaded) {
        co_await EndOfFrame{};
    } else {
        co_await Seconds{kFirstCheckSeconds};
    }
    // Set only after the test above and the one in CheckConnection, which both have to find it
    // still false at a launch.
    game.gameLoaded = true;
    DataManager::Instance().LoadStats();
    co_await WhileLoading();
    DataManager::Instance().LoadMG();
    co_await WhileLoading();

    ApplyFirstRunDefaults(game);
    loadingTxt->SetText("Loading...");
    loadingImage->SetActive(false);
    CheckUnlock();
}

/// The loads would overwrite whatever these buttons had led to.
void MainMenuScript::AllowButtons(bool allow) {
    tornButton->SetInteractable(allow);
    miniButton->SetInteractable(allow);
    for (const Ref<ui::Button>& button : buttonsAwaitingSaves) button->SetInteractable(allow);
}

void MainMenuScript::CheckUnlock() {
    Log("Check Unlock");
    AllowButtons(true);
    UnlockScript::Instance().wootWoot = true;
    aplLock->Hide();
    aplLockText->SetText("");
    ShowBackyardLock();
    miniGamesScript->CheckStars();
}

void MainMenuScript::LoadBatScene() {
    GameManager::Instance().batView = true;
    loadingImage->SetActive(true);
    RequestScene("BatViewer");
}

void MainMenuScript::LoadTeamLevelScene() {
    loadingImage->SetActive(true);
    RequestScene("TeamLevel");
}

void MainMenuScript::ViewLeaderBoard() {
    GameServicesScript::Instance().ViewLeaderboard();
}

void MainMenuScript::ViewAch() {
    GameServicesScript::Instance().ViewAchievements();
}

} // namespace dm
