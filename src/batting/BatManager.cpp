/*
 * Answers each change of batsman by giving the bat a texture and a shot power that fit its brand
 * and level. `Batsmin` must have set the brand and its limit before it raises the event. The power
 * goes to the computer's batsman if there is one, and otherwise to the player's input.
 */
#include "batting/BatManager.h"

#include "batting/Batsmin.h"
#include "batting/HitBallLaunch.h"
#include "batting/TouchInput.h"
#include "bowling/BatsminAI.h"
#include "state/UnlockScript.h"

namespace dm {
namespace {

using namespace intervals;

constexpr const char* kBrandCodes[] = {"GW", "BOS", "AB", "BS", "WK", "RA"};

/// Metres a second added to a shot.
struct BatPower {
    Interval player;
    Interval computer;
};

/// By level, from 1.
constexpr BatPower kPowers[] = {
    {Exactly(0), Exactly(0)},
    {Closed(0.5, 1.6), Closed(0.5, 1.3)},
    {Closed(1.2, 2.2), Closed(1, 1.9)},
    {Closed(2.9, 3.7), Closed(2.8, 3.6)},
    {Closed(3.6, 4.7), Closed(3.4, 4.5)},
};

} // namespace

Texture BatManager::TextureOf(int brand, int level) {
    return Texture(brand == 0 ? "Textures/BatPlain"
                              : fmt::format("Textures/Bat{}_L{}", kBrandCodes[brand - 1], level));
}

void BatManager::Start() {
    lineUp = Object().Get<Batsmin>();
    touchInput = FindByTag<TouchInput>("MainCamera");
    batsminAI = FindByTag<BatsminAI>("BatAI");
}

void BatManager::Enable() {
    Listen(Batsmin::batChange, &BatManager::ChangeBat);
}

void BatManager::ChangeBat() {
    const int unlockedLevel = UnlockScript::Instance().BatLevel(lineUp->brand);
    // Counts from 0, while unlocked levels count from 1. A limit of 2 with level 5 unlocked gives
    // 2: the level 3 texture, and 1.2 to 2.2 for the player.
    const int batBrandLevel = std::min(lineUp->maxBrandLevel, unlockedLevel - 1);
    batMat->texture = TextureOf(lineUp->brand, batBrandLevel + 1);
    if (batsminAI) {
        batsminAI->batPower = Draw(kPowers[batBrandLevel].computer);
    } else {
        touchInput->batPower = Draw(kPowers[batBrandLevel].player);
    }
}

} // namespace dm
