/*
 * Gives tests short access to the managers and puts these into known states. The accessors look
 * the instance up on each call, so they still reach the right one after a Restart. ASSERT in the
 * helpers leaves only the helper, not the test that called it.
 */
#pragma once

#include "state/CloudSaves.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/SaveData.h"
#include "state/UnlockScript.h"
#include "support/EngineTest.h"
#include "tournaments/SimScript.h"

#include <gmock/gmock.h>

namespace dm::test {

/// An engine with the persistent managers at hand.
class StateTest : public EngineTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static UnlockScript& Unlocks() { return UnlockScript::Instance(); }
    static SimScript& Sim() { return SimScript::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }
    static SavedManagers Managers() { return {Game(), Unlocks(), Sim(), Data()}; }

    // Makes new rows on each call, so two lists share rows only if one is filled from the other.
    // The row at index 0 has number 1.
    static TeamList Rows(int count) {
        TeamList rows;
        for (int number = 1; number <= count; ++number) {
            rows.push_back(std::make_shared<TeamAtt>(TeamAtt{"TEAM " + std::to_string(number), number}));
        }
        return rows;
    }

    /// Sets up the first match of a cup, with team 1 as the player's.
    static void StartCup(CupMode mode) {
        // The lists below share these row objects, as in a running cup, and the opponents leave
        // out the player's own row; otherPool gets rows of its own. The round is not touched, so a
        // test sets it afterwards.
        const TeamList rows = Rows(mode == CupMode::WorldTrophy ? 5 : mode == CupMode::RuleThemAll ? 14 : 8);
        Game().cupMode = mode;
        Game().CupInProgress(mode) = true;
        Game().gameType = 5;
        Game().myTeam = 1;
        Game().opposition = 2;
        Game().oppTeams.assign(rows.begin() + 1, rows.end());
        Sim().groupA = rows;
        Sim().playerPool = rows;
        Sim().otherPool = Rows(5);
    }

    void SignIn() {
        GameServicesScript::Instance().login();
        ASSERT_TRUE(RunUntil([] { return GameServicesScript::Instance().IsInitialised(); }));
    }

    /// Runs until every cloud step has ended.
    void Settle() {
        ASSERT_TRUE(RunUntil([] { return CloudSaves::Instance().IsIdle(); }));
        EXPECT_FALSE(Data().loading);
        EXPECT_FALSE(Data().saving);
    }

    // Sees the log of the current engine, so ask before a Restart.
    bool Logged(std::string_view text) const { return engine->log.Mentions(text); }
};

} // namespace dm::test
