/*
 * Holds one fixed reward per cup mode and pays it out. `PrizeOf` only reads the table, while
 * `GiveReward` changes the unlocks and the player's points.
 */
#include "tournaments/CupRewards.h"

#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/UnlockScript.h"

namespace dm::cups {
namespace {

using Services = GameServicesScript;
using Unlocks = UnlockScript;

struct Achievement {
    bool Unlocks::*flag = nullptr;
    void (Services::*report)() = nullptr;
};

struct Reward {
    Prize prize;
    Achievement unlock;
    Achievement title;
    bool Unlocks::*wonNotice = nullptr;
    bool Unlocks::*lostNotice = nullptr;
};

// Indexed by the value of `CupMode`, so the rows must follow the order of the enum. An empty `{}`
// is an achievement with a null flag, and notices left out are null too.
constexpr std::array<Reward, kCupModes.size()> kRewards{{
    {{.redos = 2},
     {&Unlocks::StadiumDNight, &Services::UnlockArena},
     {&Unlocks::worldAch, &Services::UnlockWorld}},
    {{.redos = 1}, {&Unlocks::StadiumCNight, &Services::UnlockSSV}, {&Unlocks::topAch, &Services::UnlockTop}},
    {{.redos = 1},
     {&Unlocks::allStars, &Services::UnlockAllStars},
     {&Unlocks::ruleAch, &Services::UnlockRule},
     &Unlocks::ruleTrophyWon},
    {{.points = 500},
     {},
     {&Unlocks::seriesAch, &Services::UnlockSeries},
     &Unlocks::seriesPlateWon,
     &Unlocks::seriesPlateLost},
    {{.redos = 1, .points = 500},
     {},
     {&Unlocks::aplAch, &Services::UnlockAPL},
     &Unlocks::aplTrophyFinalwon,
     &Unlocks::aplTrophyFinalLost},
}};

} // namespace

Prize PrizeOf(CupMode mode) {
    return kRewards.at(std::size_t(mode)).prize;
}

void GiveReward(CupMode mode) {
    const Reward& reward = kRewards.at(std::size_t(mode));
    Unlocks& unlocks = Unlocks::Instance();
    // Redos and points are added on each call, so this must run once per trophy.
    unlocks.redos += reward.prize.redos;
    GameManager::Instance().aPoints += reward.prize.points;
    for (const Achievement& earned : {reward.unlock, reward.title}) {
        if (earned.flag) Services::Instance().UnlockOnce(unlocks.*earned.flag, earned.report);
    }
    // The first two cups have no notices here; `PostFinalNotice` sets theirs after the final.
    if (reward.wonNotice) unlocks.*reward.wonNotice = true;
    if (reward.lostNotice) unlocks.*reward.lostNotice = false;
}

} // namespace dm::cups
