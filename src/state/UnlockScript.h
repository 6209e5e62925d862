#pragma once

#include "platform/scene/Persistent.h"
#include "state/TeamNumbers.h"

namespace dm {

/// The player's progress: bats, venues and modes unlocked, achievements reported, the challenges and their
/// stars, the teams' level-ups and the notices that the menu has still to show.
class UnlockScript : public Persistent<UnlockScript> {
public:
    static constexpr const char* kObjectName = "UnlockManager";
    static constexpr int kBatBrandCount = 6;
    static constexpr int kMaxBatLevel = 5;

    /// The flag that says whether `brand` (1 to 6) has been raised to `level` (2 to 5).
    bool& BatLevelBought(int brand, int level);
    /// The highest level that `brand` has been raised to; 1 if none, and for the plain bat.
    int BatLevel(int brand) const;
    bool IsVenueOpen(int venue) const;

    // Bat levels bought: a to f are the brands GW, BOS, AB, BS, WK and RA.
    bool aL2 = false, aL3 = false, aL4 = false, aL5 = false;
    bool bL2 = false, bL3 = false, bL4 = false, bL5 = false;
    bool cL2 = false, cL3 = false, cL4 = false, cL5 = false;
    bool dL2 = false, dL3 = false, dL4 = false, dL5 = false;
    bool eL2 = false, eL3 = false, eL4 = false, eL5 = false;
    bool fL2 = false, fL3 = false, fL4 = false, fL5 = false;
    // These belong to no brand; the career file carries them all the same.
    bool gL2 = false, gL3 = false, hL2 = false, hL3 = false, iL2 = false, iL3 = false;

    // The brand on show in the bat shop: the levels that it may be raised to, and those it has reached.
    bool level2available = false, level3available = false, level4available = false, level5available = false;
    bool islevel2 = false, islevel3 = false, islevel4 = false, islevel5 = false;

    // Unlocks.
    bool StadiumDNight = false; ///< Venue 5, the Arena by night.
    bool StadiumCNight = false; ///< Venue 4, SSV Garden by night.
    bool stadiumE = false;      ///< Venue 6, Eden Oval.
    bool allStars = false;
    bool firstTimeTips = false; ///< The tips have been seen.
    bool wootWoot = false;      ///< The league.
    bool garden = false;        ///< Backyard rules.

    // Achievements that have been reported.
    bool hundredAch = false;
    bool fiftyAch = false;
    bool fiferAch = false;
    bool HatAch = false;
    bool seriesAch = false;
    bool worldAch = false;
    bool ruleAch = false;
    bool topAch = false;
    bool aplAch = false;
    bool firstWinAch = false;
    bool allMiniCompletedAch = false;
    bool ultimateMiniAch = false;
    bool allTeamsAch = false;

    // The challenge being played: exactly one is set.
    bool superOverL1 = false, superOverL2 = false;
    bool superSixesL1 = false, superSixesL2 = false;
    bool superboundrysL1 = false, superboundrysL2 = false;
    bool superBlockL1 = false, superBlockL2 = false;
    bool survivalL1 = false, survivalL2 = false, survivalL3 = false;
    bool bottles = false;

    // The line-up with which it starts.
    int usedBatsmen = 0;
    int outBatsmin = 0;
    int a = 0; ///< The striker's place in the batting order.
    int b = 0; ///< The non-striker's.

    // Challenge levels opened, and the best stars (0 to 3) at each.
    bool superOverL2Unlocked = false;
    bool superSixesL2Unlocked = false;
    bool superboundrysL2Unlocked = false;
    bool superBlockL2Unlocked = false;
    bool survivalL2Unlocked = false, survivalL3Unlocked = false;
    int overStars = 0, overStarsL2 = 0;
    int boundryStars = 0, boundryStarsL2 = 0;
    int sixesStars = 0, sixesStarsL2 = 0;
    int blockStars = 0, blockStarsL2 = 0;
    int survivalStars = 0, survivalStarsL2 = 0, survivalStarsL3 = 0;
    int bottleStars = 0;

    // Team levels.
    int t = 0;          ///< The index of the team last shown on the levelling screen.
    TeamLevels tm{};    ///< Batting level-ups.
    TeamLevels tmf{};   ///< Fielding level-ups.
    TeamLevels tmb{};   ///< Bowling level-ups.
    TeamLevels tmL{};   ///< Level-ups used in all.
    int redos = 0;      ///< Tokens that each take back one level-up.
    int tempLvlups = 0; ///< Only carried to the career file and back.

    // How the last cup ended, for the menu's notices. Not saved.
    bool wTrophyFinalWon = false, wTrophyFinalLost = false;
    bool t8TrophyFinalWon = false, t8TrophyFinalLost = false;
    bool aplTrophyFinalwon = false, aplTrophyFinalLost = false;
    bool seriesPlateWon = false, seriesPlateLost = false;
    bool ruleTrophyWon = false;
};

} // namespace dm
