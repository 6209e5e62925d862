/*
 * Sets up a new cup from the menu. Showing a cup in the carousel already makes it the chosen one
 * in `GameManager`; the start methods then clear the old progress, store the tables in `SimScript`
 * and the player's opponents in `oppTeams`, mark the cup as in progress and pass on to the menu.
 * The series has no table and draws a venue instead. For the others `myTeam` must be set first,
 * since it decides whom the list of opponents leaves out.
 */
#include "tournaments/TournamentScript.h"

#include "menus/MainMenuScript.h"
#include "platform/Platform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"
#include "tournaments/CupProgress.h"
#include "tournaments/CupTables.h"
#include "tournaments/SimScript.h"

namespace dm {
namespace {

using namespace cups;

/// Every cup but the league, which has a button of its own.
constexpr int kCarouselCups = 4;

void Choose(CupMode mode) {
    GameManager::Instance().cupMode = mode;
    GameManager::Instance().oppositionLevel = OppositionLevelOf(mode);
}

} // namespace

void TournamentScript::Start() {
    menuScript = FindByTag<MainMenuScript>(MainMenuScript::kTag);
}

void TournamentScript::TournSelectForward() {
    TurnCarousel(1);
}

void TournamentScript::TournSelectBack() {
    // Three steps forward equal one step back among four cups, and the remainder stays positive:
    // from 0 to 3, not to -1.
    TurnCarousel(kCarouselCups - 1);
}

void TournamentScript::TurnCarousel(int steps) {
    cupMode = (cupMode + steps) % kCarouselCups;
    ShowCup();
}

void TournamentScript::ShowCup() {
    const CupMode mode{cupMode};
    Choose(mode);
    tournImg->Show(std::array{wImage, tImage, rImage, sImage}.at(cupMode));
    cupText->SetText(TitleOf(mode));
    cupFormat->SetText(FormatOf(mode));
    teamLvltext->SetNumber(OppositionLevelOf(mode));
    teamLvldiscript->SetText(LevelSentenceOf(mode));
}

void TournamentScript::APLSelect() {
    if (UnlockScript::Instance().wootWoot) Choose(CupMode::Apl);
}

void TournamentScript::WorldT20Pools() {
    const TeamList nations = cups::Teams();
    const auto& player = nations.at(PlaceOf(nations, GameManager::Instance().myTeam));
    const bool inPoolA = player->wPool % 2 == 1;
    TeamList poolA = WPoolA();
    TeamList poolB = WPoolB();
    // A side that is in neither pool takes the last place of the one it is drawn in.
    TeamList& ownPool = inPoolA ? poolA : poolB;
    // `PlaceOf` gives the list's size for a side without a row, so a pool of five answers 5 and
    // its last side gives way.
    if (PlaceOf(ownPool, player->teamNo) == std::ssize(ownPool)) ownPool.back() = player;

    SimScript::Instance().playerPool = ownPool;
    SimScript::Instance().otherPool = inPoolA ? poolB : poolA;
    FillTable(pATeams, poolA);
    FillTable(pBTeams, poolB);
}

void TournamentScript::WorldT20() {
    GameManager& game = GameManager::Instance();
    ClearProgress();
    WorldT20Pools();
    // The order of the pool is kept, as the fixtures of `SimScript` name the opponents by index.
    game.oppTeams = Without(SimScript::Instance().playerPool, game.myTeam);
    game.WPool();
    OpenFirstMatch(CupMode::WorldTrophy);
}

void TournamentScript::Top8() {
    EnterTable(T8Teams());
    Log("rule load Level");
    GameManager::Instance().RuleAll();
    OpenFirstMatch(CupMode::TopEight);
}

void TournamentScript::APL() {
    EnterTable(APLTeams());
    Log("apl load Level");
    GameManager::Instance().RuleAll();
    OpenFirstMatch(CupMode::Apl);
}

/// The player starts one rung below the weakest side.
void TournamentScript::RuleThemAll() {
    GameManager& game = GameManager::Instance();
    const TeamList ladder = cups::Teams();
    EnterTable(ladder);
    game.oppTeams = Standings(game.oppTeams);
    game.xCup = int(game.oppTeams.size()) - 1;
    // The lists hold pointers to rows, so the rank set here also shows in the copy that
    // `EnterTable` stored. If the last opponent's rank is 3, the player gets 2.
    ladder.at(PlaceOf(ladder, game.myTeam))->teamRank = game.oppTeams.back()->teamRank - 1;
    Log("rule load Level");
    game.RuleAll();
    OpenFirstMatch(CupMode::RuleThemAll);
}

void TournamentScript::Series() {
    ClearProgress();
    GameManager::Instance().DrawOpenVenue();
    OpenFirstMatch(CupMode::Series);
}

void TournamentScript::EnterTable(const TeamList& table) {
    ClearProgress();
    SimScript::Instance().groupA = table;
    Log("create opp list");
    GameManager::Instance().oppTeams = Without(table, GameManager::Instance().myTeam);
}

void TournamentScript::OpenFirstMatch(CupMode mode) {
    GameManager::Instance().CupInProgress(mode) = true;
    menuScript->BowlingOption();
}

} // namespace dm
