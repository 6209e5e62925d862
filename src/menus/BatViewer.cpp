/*
 * Shows one page at a time and sells from it. TurnTo sets the page and passes to ShowBat or
 * ShowPlans, which fill the labels and let a check against the player's points switch the buy
 * button on or off. UpgradeBat relies on that button, then runs BuyPlan at once or BatUpgrade over
 * 1.2 seconds of fire. The points live in GameManager and the bought levels in UnlockScript, and
 * the labels and the button are brought up to date after each purchase.
 */
#include "menus/BatViewer.h"

#include "batting/BatManager.h"
#include "menus/SaveProgress.h"
#include "platform/animation/PropAnimator.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"

#include <fmt/core.h>

#include <array>

namespace dm {
namespace {

constexpr int kTopLevel = UnlockScript::kMaxBatLevel;
/// Awesome points for the next level, from level 1 on.
constexpr std::array<int, kTopLevel - 1> kUpgradePrices{600, 1000, 1600, 2200};
constexpr int kPlanPrice = 100;
constexpr const char* kTooDear = "Not enough points";

constexpr float kFireVolume = 0.36F;
constexpr float kFireVolumeScale = 0.75F;
constexpr double kFlareSeconds = 0.4;
constexpr double kBurnDownSeconds = 0.8;

// The logo is a pointer to member because the table is fixed at compile time while the sprites
// belong to a viewer; ShowBat resolves it on `this`.
struct Brand {
    const char* name;
    Sprite BatViewer::*logo;
};

/// By page.
constexpr std::array<Brand, BatViewer::kPlansPage> kBrands{{
    {"Plain willow", &BatViewer::plainImage},
    {"Glidewing", &BatViewer::gmImage},
    {"Bosun", &BatViewer::bosImage},
    {"Arrowbright", &BatViewer::abImage},
    {"Blazestar", &BatViewer::bsImage},
    {"Wickcomb", &BatViewer::wkImage},
    {"Rapid Arc", &BatViewer::rapImage},
}};

// Level 1 reads entry 0, 600 points, and level 4 reads entry 3, 2200. The level must be one that
// CanBeRaised accepts, as `at` throws beyond the table.
int PriceAfter(int level) {
    return kUpgradePrices.at(level - 1);
}

bool CanBeRaised(int level) {
    return level >= 1 && level < kTopLevel;
}

/// A brand whose levels were not bought in order has nothing more to sell.
int LevelOf(int brand) {
    UnlockScript& unlocks = UnlockScript::Instance();
    const int highest = unlocks.BatLevel(brand);
    // Only the levels below the highest are tested. With 4 as the highest and 3 not bought, the
    // result is kTopLevel, which CheckUnlockable shows as fully upgraded.
    for (int level = 2; level < highest; ++level)
        if (!unlocks.BatLevelBought(brand, level)) return kTopLevel;
    return highest;
}

std::string PriceLine(int level, bool namesTheGain) {
    if (!CanBeRaised(level)) return "";
    return fmt::format("{} Points to Upgrade{}", PriceAfter(level), namesTheGain ? " shot power" : "");
}

// The career file keeps the level and the offer of the last brand shown.

void RecordLevel(int level) {
    UnlockScript& unlocks = UnlockScript::Instance();
    if (level <= 2) unlocks.islevel2 = level == 2;
    unlocks.islevel3 = level >= 3;
    unlocks.islevel4 = level >= 4;
    unlocks.islevel5 = level >= 5;
}

void RecordOffer(int highestLevel) {
    UnlockScript& unlocks = UnlockScript::Instance();
    unlocks.level2available = highestLevel >= 2;
    unlocks.level3available = highestLevel >= 3;
    unlocks.level4available = highestLevel >= 4;
    unlocks.level5available = highestLevel >= 5;
}

/// The highest level on offer for a bat at `level`, or 0. A first-level bat is still raised one level at a
/// time.
int Offer(int level, int points) {
    // With 1200 points a level 1 bat gives 3, since that covers the 1000 of the second step; with
    // 700 it gives 2, and with 500 it gives 0.
    if (!CanBeRaised(level) || points < PriceAfter(level)) return 0;
    return level == 1 && points >= PriceAfter(2) ? 3 : level + 1;
}

} // namespace

void BatViewer::Start() {
    brandImg = BrandUIImage->Get<ui::Image>();
    TransPanel->SetActive(false);
    ShowPoints();
    TurnTo(kPlainPage);
}

void BatViewer::NextBat() {
    TurnTo(brandNo + 1);
}

void BatViewer::PrevBat() {
    TurnTo(brandNo - 1);
}

void BatViewer::TurnTo(int page) {
    if (upgrading || page < kPlainPage || page > kPlansPage) return;
    // Has to be read before brandNo changes. ShowLevel uses it to leave "shot power" out of the
    // price line when a first-level bat is reached from the plans.
    backFromPlans = brandNo == kPlansPage;
    brandNo = page;
    pageMarker->SetValue(float(page));
    prevButton->SetInteractable(page != kPlainPage);
    nextButton->SetInteractable(page != kPlansPage);

    const bool plans = page == kPlansPage;
    plan->SetActive(plans);
    planStock->SetActive(plans);
    bat->SetActive(!plans);
    batLevelGO->SetActive(!plans);
    if (plans)
        ShowPlans();
    else
        ShowBat();
}

void BatViewer::ShowBat() {
    const Brand& brand = kBrands.at(brandNo);
    brandImg->Show(this->*brand.logo);
    brandName->SetText(brand.name);
    // ShowPlans leaves its words in these two labels, so turning back to a bat must blank them.
    bowlingPlansText->SetText("");
    planNumbersText->SetText("");
    upgradeButtonText->SetText("Upgrade");
    ShowLevel(brandNo == kPlainPage ? 0 : LevelOf(brandNo));
    CheckUnlockable();
}

void BatViewer::ShowLevel(int newLevel) {
    level = newLevel;
    if (brandNo != kPlainPage) RecordLevel(level);
    batMaterial->texture = BatManager::TextureOf(brandNo, level);
    batLevelText->SetNumber(level);
    levelBar->SetValue(float(level));
    pointsRequired->SetText(PriceLine(level, level == 1 && !backFromPlans));
}

void BatViewer::ShowPlans() {
    brandImg->Hide();
    brandName->SetText("");
    bowlingPlansText->SetText("BOWLING PLANS");
    planNumbersText->SetNumber(GameManager::Instance().bowlingPlans);
    pointsRequired->SetText(fmt::format("{} Points to add", kPlanPrice));
    upgradeButtonText->SetText("Add");
    CheckPlanPoints();
}

void BatViewer::ShowPoints() {
    awesomePoints->SetText(fmt::format("{:06}", GameManager::Instance().aPoints));
}

void BatViewer::CheckUnlockable() {
    const int offer = Offer(level, GameManager::Instance().aPoints);
    RecordOffer(offer);
    unlockButton->SetActive(offer > 0);
    if (CanBeRaised(level))
        noOfferText->SetText(offer > 0 ? "" : kTooDear);
    else
        noOfferText->SetText(level == kTopLevel ? "Fully upgraded" : "No upgrades for this bat");
}

void BatViewer::CheckPlanPoints() {
    const bool affordable = GameManager::Instance().aPoints >= kPlanPrice;
    unlockButton->SetActive(affordable);
    noOfferText->SetText(affordable ? "" : kTooDear);
}

void BatViewer::UpgradeBat() {
    // The button is the test of affordability. Neither BuyPlan nor BatUpgrade looks at the points
    // before taking them, so CheckPlanPoints or CheckUnlockable must have run since the page or
    // the points last changed.
    if (upgrading || !unlockButton->IsActiveSelf()) return;
    if (brandNo == kPlansPage)
        BuyPlan();
    else
        StartRoutine(BatUpgrade());
}

void BatViewer::BuyPlan() {
    GameManager& game = GameManager::Instance();
    game.aPoints -= kPlanPrice;
    ++game.bowlingPlans;
    ShowPoints();
    ShowPlans();
}

Routine BatViewer::BatUpgrade() {
    // While this is set, TurnTo and UpgradeBat return at once, so brandNo and level stay the same
    // across the waits below.
    upgrading = true;
    TransPanel->SetActive(true);
    TransAnimComp->SetBool("FlameTrans", true);
    source->volume = kFireVolume;
    source->PlayOnce(FireSound, kFireVolumeScale);
    co_await Seconds{kFlareSeconds};

    // The price must be taken before ShowLevel raises `level`. From level 2 with 1500 points, 1000
    // go and 500 remain; level 3 then asks 1600, so the button disappears.
    GameManager::Instance().aPoints -= PriceAfter(level);
    UnlockScript::Instance().BatLevelBought(brandNo, level + 1) = true;
    ShowPoints();
    ShowLevel(level + 1);
    co_await Seconds{kBurnDownSeconds};

    TransAnimComp->SetBool("FlameTrans", false);
    TransPanel->SetActive(false);
    upgrading = false;
    CheckUnlockable();
}

void BatViewer::StartMainMenu() {
    StartRoutine(MainMenu());
}

Routine BatViewer::MainMenu() {
    // Waits for the save to end, since the main menu loads the stats again as it starts.
    co_await SaveProgress();
    GameManager::Instance().LoadMainMenu();
}

} // namespace dm
