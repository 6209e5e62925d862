#pragma once

#include "platform/scene/Persistent.h"
#include "state/CupMode.h"
#include "state/TeamAtt.h"

#include <string>

namespace dm {

/// Everything that outlives a scene, apart from the player's unlocks: settings, career, the cup in progress
/// and the set-up and score of the current match. `DataManager` copies parts of it to and from the save
/// files.
class GameManager : public Persistent<GameManager> {
public:
    static constexpr const char* kObjectName = "GameManager";

    /// Goes to the menu, which like every scene starts unpaused.
    void LoadMainMenu();

    /// Sets `opposition` to `oppTeams[xCup]` and draws any open venue.
    void RuleAll();
    /// As `RuleAll`, but never at the two night versions of day grounds.
    void WPool();
    /// As `RuleAll`, but Eden Oval hosts the league whether it is open or not.
    void APLPool();
    /// Sets `venue` to any of the open ones.
    void DrawOpenVenue();
    /// Forgets the last cup's opponents, and its trophy.
    void OppTeamsReset();

    /// Decides the fixture between `simTeams[xTeam]` and `simTeams[yTeam]`, and sets `simWinner`.
    void Simulation();

    /// The flag that says whether a cup of this kind has been started.
    bool& CupInProgress(CupMode mode);
    /// A challenge pays its points, stars and achievements, but it starts from a preset score, so it leaves
    /// the career's bests, ducks, fifties, hundreds and maidens as they were.
    bool BooksCareerRecords() const { return !miniGame; }

    // Settings.
    bool gameVibration = true;
    bool hardTarget = false;       ///< The computer sets higher targets.
    float fieldSkill = 0.5F;       ///< The fielders' prediction distance: 0.38 normal, 0.18 improved.
    bool pMarkerHidden = false;    ///< No pitch marker for any bowler.
    bool pMarkerSpinHidden = true; ///< No pitch marker for spinners.
    bool normBowlingSpeed = true;
    bool fastBowlingSpeed = false; ///< With neither speed set, the computer bowls slowly.
    bool firstTimeLoaded = false;  ///< The first start's defaults have been applied.
    float bowlingDifficulty = 0;   ///< Help for the player's bowling: 0, or 0.069 on easy.
    bool hardBatting = false;
    bool easyBatting = false;
    bool gardenRules = false; ///< Backyard rules are on.

    // Career.
    int bowlingPlans = 3;
    int aPoints = 0; ///< Awesome points, the game's currency.
    int wins = 0;
    int loses = 0;
    int cups = 0;
    int ducks = 0;
    int bestScore = 0;
    std::string bestBatsminName;
    int SeriesWins = 0;
    int Draws = 0;
    int fifties = 0;
    int Hundreds = 0;
    int BestTotal = 0;
    std::string BestTotalText;  ///< The side that made `BestTotal`.
    std::string BowlerNameText; ///< The bowler with the best figures.
    int fivers = 0;
    int hatTricks = 0;
    int BestBowlerWickets = 0;
    int BestBowlerRuns = 0;
    int maidenOvers = 0;
    int rankingScore = 0; ///< The leaderboard score.
    float timePlayed = 0; ///< Seconds played before this run of the game.

    // Cups that have been started, and may have a file to resume from.
    bool worldCupIP = false;
    bool ruleCupIP = false;
    bool top8CupIP = false;
    bool seriesCupIP = false;
    bool aplCupIP = false;

    // The current cup.
    TeamList oppTeams; ///< The player's opponents.
    CupMode cupMode = CupMode::WorldTrophy;
    int xCup = 0; ///< The next opponent's index in `oppTeams`; runs past its end in the knock-outs.
    int vCup = 0; ///< Only carried to the cup files and back.
    int seriesMatchWins = 0;
    int seriesMatchDraws = 0;
    int seriesMatchLoses = 0;
    int seriesLenght = 0;
    int seriesNoMatchPlayed = 0;
    bool trophyWon = false; ///< The cup has just been won, and its trophy not yet shown.
    bool final = false;     ///< The coming or current match is a final.
    int finalOpp = 0;       ///< The other finalist's team number, when it is known early.
    std::string FinalOppName;
    bool knockout = false;     ///< The player's next league match is the eliminator.
    bool knockoutOne = false;  ///< The player's next league match is the qualifier.
    bool knockOutLost = false; ///< The player has just gone out of the cup, and has not yet been told.

    // The match about to be played.
    int gameType = 0;   ///< Overs an innings.
    int opposition = 0; ///< The computer's team number.
    int myTeam = 0;
    std::string team;      ///< The name of the player's side.
    std::string oppTeam;   ///< The name of the computer's side.
    int venue = 0;         ///< 0 to 6; 4 and 5 are 2 and 3 by night.
    float venueRadius = 0; ///< How deep the boundary fielders stand.
    bool miniGame = false; ///< The match is a challenge.
    bool practice = false;
    bool miniBowl = false; ///< The challenge is the one with the bottles.
    bool willBatAndBowl = false;
    bool playerIsBowling = false; ///< In the current innings.
    bool playerIsBatting = false; ///< At some time in this match.
    bool bowlFirst = false;
    int innings = 0;         ///< 0 the first, 1 the second.
    int oppositionLevel = 0; ///< The cup's minimum level for the computer's side.
    float fieldSize = 0;     ///< The boundary's radius squared, over 100.
    bool tightLine = false;  ///< The computer bowls at the stumps.
    bool friendly = true;
    int gRulesExtras = 0;     ///< Runs taken off the target under backyard rules.
    bool loadedMatch = false; ///< The coming innings resumes from `DataManager`'s counters.

    // What a match carries from scene to scene.
    bool levelFailed = false; ///< The last result was a defeat.
    int targetTotal = 0;      ///< The total that the batting side has to pass.
    int currentTotal = 0;
    int superOverTotal = 0; ///< The target of a super over, should a cup match end level.
    std::string winLose;    ///< The result panel's verdict.
    int tempPoints = 0;     ///< Points held over the innings break.
    bool hasBowled = false;
    bool hasBatted = false;
    bool pMarkerSpecial = false; ///< The coming delivery is disguised: no pitch marker.

    // The sides' skills, set by `Teams`.
    int batTeamLvl = 0;
    float bowlTeamLvl = 0; ///< Set by the player's bowling instead.
    int batMoreBoundry = 0;
    int bowlLvlLessBoundrys = 0; ///< Weighed against `batMoreBoundry`; no side has any.
    int moreSlog = 0;
    float batGlanceHeight = 0; ///< Keeps the computer's glances lower as it grows.
    float fieldLevel = 0;
    float fieldAcc = 0;      ///< A fielder's acceleration step.
    float fieldStopping = 0; ///< Adds to a fielder's chance of stopping the ball.

    // The chosen challenge's targets.
    int boundrysHit = 0;
    int boundrys6Hit = 0;
    int boundryTarget = 0;
    int miniTargetsHit = 0;
    int miniTarget = 0;
    int diff = 0; ///< The margin that earns each further star.

    // The fixture being simulated.
    TeamList simTeams;
    int xTeam = 0;
    int yTeam = 0;
    int simWinner = 0; ///< A team number.

    // This run of the game only.
    bool batView = false;      ///< The bat viewer opens on the shop.
    bool gameLoaded = false;   ///< The menu has loaded the saves once.
    bool saveCompared = false; ///< The career has been uploaded, so later uploads need no comparison.

private:
    void ChooseOpponent();
};

} // namespace dm
