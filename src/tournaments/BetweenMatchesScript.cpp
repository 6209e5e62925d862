/*
 * Opens the screen between two cup matches and chooses what it shows first: a trophy, the
 * knock-out panel or the state of the cup. A world trophy short of its final round goes through
 * SimScript first, and CheckCupModes also runs whenever OtherSimDone is raised.
 */
#include "tournaments/BetweenMatchesScript.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "tournaments/CupProgress.h"
#include "tournaments/CupRewards.h"
#include "tournaments/SimScript.h"

#include <fmt/format.h>

namespace dm {
namespace {

constexpr int kFrameRate = 30;
constexpr float kRingDegreesPerSecond = 180;
constexpr int kConfettiBurst = 15;

} // namespace

void BetweenMatchesScript::Wake() {
    SetTargetFrameRate(kFrameRate);
}

void BetweenMatchesScript::Enable() {
    Listen(SimScript::OtherSimDone, &BetweenMatchesScript::CheckCupModes);
}

void BetweenMatchesScript::Start() {
    SetOrientation(Orientation::Portrait);
    source = FindByTag<SoundSource>("MainCamera");
    // The total before the trophy's own prize, which the prize panel shows beside it.
    awesomePoints->SetText(fmt::format("{:06}", GameManager::Instance().aPoints));
    grass->tiling = {1, 1};
    // Comes after `source` is found, since a trophy starts the cheer that plays through it.
    CheckPanels();
}

void BetweenMatchesScript::FrameUpdate() {
    // At 30 frames a second this is 6 degrees a frame.
    loadingRing->rotation += kRingDegreesPerSecond * FrameTime();
}

void BetweenMatchesScript::CheckPanels() {
    GameManager& game = GameManager::Instance();
    // Reading the flag also clears it, so the trophy is presented once. The knock-out flag is then
    // neither read nor cleared.
    if (std::exchange(game.trophyWon, false)) {
        PresentTrophy();
    } else if (std::exchange(game.knockOutLost, false)) {
        KnockedOutPanel->SetActive(true);
        loadingImage->SetActive(false);
    } else if (game.cupMode == CupMode::WorldTrophy &&
               SimScript::Instance().round != FinalRound(game.cupMode)) {
        SimScript::Instance().otherWCRoundCheck();
    } else {
        CheckCupModes();
    }
}

void BetweenMatchesScript::PresentTrophy() {
    const CupMode mode = GameManager::Instance().cupMode;
    TrophyPanel->SetActive(true);
    // The cup's mode is the index, so this order must match the values of CupMode.
    std::array{WCup, TCup, RCup, SCup, ACup}.at(std::size_t(mode))->SetActive(true);
    redos->SetText(fmt::format("+{}", cups::PrizeOf(mode).redos));
    cups::GiveReward(mode);
    cups::Conclude();

    loadingImage->SetActive(false);
    for (const auto& emitter : confettiParticles) emitter->Emit(kConfettiBurst);
    StartRoutine(CheerAudio());
}

Routine BetweenMatchesScript::CheerAudio() {
    co_await Seconds{0.5};
    source->pitch = CosmeticFloat(1, 1.15F);
    source->PlayOnce(crowdCheer, CosmeticFloat(0.8F, 0.92F));
}

} // namespace dm
