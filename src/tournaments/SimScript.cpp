/*
 * Plays out the cup fixtures between computer sides, one after the other, and books the results in
 * the cup's tables. A round check copies the sides concerned to `GameManager::simTeams` and starts
 * a routine for the current `round`; `Decide` then has two of them play by index, and the winner
 * comes back as a team number in `simWinner`. These fields are shared, so two routines must not
 * run at once. In the world trophy the player's pool must be played before the other one, since
 * only the latter moves `round` on.
 */
#include "tournaments/SimScript.h"

#include "platform/device/Log.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/SaveWaits.h"
#include "tournaments/CupStages.h"
#include "tournaments/CupTables.h"

#include <array>
#include <span>

namespace dm {
namespace {

using namespace cups;

constexpr float kFixtureSeconds = 0.5F;
constexpr float kSaveSeconds = 0.5F;
constexpr int kSemiFinalPoints = 10;
constexpr int kTopEightPlayoffPoints = 15;

/// Two indices into `GameManager::simTeams`.
struct Fixture {
    int x;
    int y;
};
using Fixtures = std::vector<Fixture>;

constexpr Fixture kKnockOut{0, 1};

// A pool has five rounds and the player four matches, so the last two rounds are played together.
constexpr int kPoolMatches = 4;
/// Among the player's four opponents, of whom he himself meets the one with the round's number.
const std::array<Fixtures, kPoolMatches> kPlayerPoolFixtures{
    Fixtures{{1, 2}}, Fixtures{{2, 3}}, Fixtures{{3, 0}}, Fixtures{{0, 1}, {1, 3}, {2, 0}}};
// Five sides make ten pairs, and each is played once: two matches in each of the first three
// rounds, four in the last. In round 0 the side at index 4 rests.
const std::array<Fixtures, kPoolMatches> kOtherPoolFixtures{
    Fixtures{{0, 1}, {2, 3}}, Fixtures{{4, 0}, {1, 2}}, Fixtures{{3, 4}, {0, 2}},
    Fixtures{{1, 3}, {4, 2}, {0, 3}, {1, 4}}};

/// Row k pairs the player's seven opponents but for number k. Over all rows every pair meets once.
const std::array<Fixtures, 7> kPairingRows{{
    {{1, 2}, {3, 4}, {5, 6}},
    {{2, 3}, {4, 5}, {6, 0}},
    {{3, 5}, {4, 0}, {6, 1}},
    {{5, 0}, {4, 1}, {6, 2}},
    {{5, 2}, {1, 0}, {6, 3}},
    {{6, 4}, {1, 3}, {2, 0}},
    {{0, 3}, {2, 4}, {5, 1}},
}};
// The league's fourteen rounds use each pairing row twice, the second time in another order: round
// 9, for instance, takes row 4.
constexpr std::array kLeaguePairingRows{0, 1, 2, 3, 4, 5, 6, 0, 1, 4, 3, 2, 6, 5};

void BeginCheck(const TeamList& sides, const char* diagnostic = "Player round check") {
    Log(diagnostic);
    GameManager::Instance().simTeams = sides;
}

/// Leaves the winner in `GameManager::simWinner`.
Routine Decide(Fixture fixture) {
    GameManager& game = GameManager::Instance();
    game.xTeam = fixture.x;
    game.yTeam = fixture.y;
    game.Simulation();
    co_await Seconds{kFixtureSeconds};
}

// The span and the pointer are held across the waits, so what they point to must outlive the
// routine; the callers pass constants and members.
Routine PlayAll(std::span<const Fixture> fixtures, const TeamList* table) {
    const GameManager& game = GameManager::Instance();
    for (std::size_t match = 0; match < fixtures.size(); ++match) {
        Log("match {}", match + 1);
        co_await Decide(fixtures[match]);
        // Points go by team number, not by fixture index: `simTeams` can lack the player, whose
        // row is in the table and shifts the places.
        AddPoints(*table, game.simWinner, WinPoints(game.cupMode));
    }
}

} // namespace

void SimScript::SimReset() {
    playerPool.clear();
    otherPool.clear();
    groupA.clear();
    round = 0;
}

void SimScript::PlayerWCRoundCheck() {
    BeginCheck(GameManager::Instance().oppTeams);
    if (round < kPoolMatches) {
        StartRoutine(PlayerPoolRound());
    } else if (round == kWorldSemiFinalRound) {
        Log("SimDone");
        SimDone.Raise();
    }
}

void SimScript::otherWCRoundCheck() {
    BeginCheck(otherPool, "Other round check");
    if (round < kPoolMatches) StartRoutine(OtherPoolRound());
    if (round == kWorldSemiFinalRound) StartRoutine(KnockOutOne());
}

void SimScript::PlayerT8RoundCheck() {
    BeginCheck(GameManager::Instance().oppTeams);
    if (round < kTopEightPlayoffRound) StartRoutine(TableRound(round));
    if (round == kTopEightPlayoffRound) SkipToFinal();
}

void SimScript::PlayerAPLRoundCheck() {
    BeginCheck(GameManager::Instance().oppTeams);
    if (round < kLeagueFirstPlayoffRound) StartRoutine(TableRound(kLeaguePairingRows.at(round)));
    // This puts the two sides of `playerPool` in place of the opponents just stored in `simTeams`.
    if (round == kLeagueFirstPlayoffRound) FirstAplPlayoffCheck();
    if (round == kLeagueSecondPlayoffRound) SkipToFinal();
}

void SimScript::OtherT8RoundCheck() {
    BeginCheck(playerPool);
    if (round == kTopEightPlayoffRound) StartRoutine(PlayOffForFinal(kTopEightPlayoffPoints));
}

void SimScript::FirstAplPlayoffCheck() {
    BeginCheck(playerPool);
    StartRoutine(FirstKnockOutApl());
}

void SimScript::SecondAplPlayoffCheck() {
    BeginCheck(playerPool);
    if (round == kLeagueSecondPlayoffRound) StartRoutine(PlayOffForFinal(kLeaguePlayoffPoints));
}

/// The player's own play-off was the round's only match.
void SimScript::SkipToFinal() {
    ++round;
    SimDone.Raise();
}

/// The round stays as it is until the other pool has played it too.
Routine SimScript::PlayerPoolRound() {
    co_await PlayAll(kPlayerPoolFixtures.at(round), &playerPool);
    SimDone.Raise();
}

Routine SimScript::OtherPoolRound() {
    co_await PlayAll(kOtherPoolFixtures.at(round), &otherPool);
    // After round 3 the count reaches 4 and jumps to the semi-final, as the fifth pool round was
    // played along with the fourth.
    if (++round == kPoolMatches) round = kWorldSemiFinalRound;
    OtherSimDone.Raise();
}

Routine SimScript::TableRound(int pairingRow) {
    co_await PlayAll(kPairingRows.at(pairingRow), &groupA);
    ++round;
    SimDone.Raise();
}

Routine SimScript::KnockOutOne() {
    co_await Decide(kKnockOut);
    AddPoints(otherPool, GameManager::Instance().simWinner, kSemiFinalPoints);
    ++round;
    OtherSimDone.Raise();
}

/// Whichever of the qualifier and the eliminator the player is not in.
Routine SimScript::FirstKnockOutApl() {
    co_await Decide(kKnockOut);
    GameManager& game = GameManager::Instance();
    // The exchange reads the flag and clears it in one step. With two sides in `playerPool`, the
    // one left without the winner is the loser.
    if (std::exchange(game.knockout, false)) {
        BookQualifier(playerPool, game.simWinner, Without(playerPool, game.simWinner).at(0)->teamNo, 1);
    } else {
        AddPoints(playerPool, game.simWinner, kLeaguePlayoffPoints);
    }
    co_await SaveNextRound();
    SimDone.Raise();
}

Routine SimScript::PlayOffForFinal(int points) {
    co_await Decide(kKnockOut);
    GameManager& game = GameManager::Instance();
    AddPoints(playerPool, game.simWinner, points);
    game.finalOpp = game.simWinner;
    game.FinalOppName = playerPool.at(PlaceOf(playerPool, game.simWinner))->name;
    co_await SaveNextRound();
    OtherSimDone.Raise();
}

Routine SimScript::SaveNextRound() {
    // `round` and the points are changed before `SaveCup`, so that the save can take in the
    // finished round, and the callers raise their event only after it.
    ++round;
    DataManager::Instance().SaveCup();
    co_await Seconds{kSaveSeconds};
    co_await WhileSaving();
}

} // namespace dm
