#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "tournaments/CupOutlook.h"

#include <vector>

namespace dm {

class GameManager;
class InningsChoice;
class ParticleEmitter;
class SimScript;
namespace ui {
class Frame;
}

/// The screen between two matches of a cup. It hands over a trophy, or shows how the cup stands and decides
/// who goes on from a stage; its buttons then set up the next match.
class BetweenMatchesScript : public Component {
public:
    void togglePoolA();
    void togglePoolB();

    // The tables' continue buttons.
    void WorldCup();
    void T8Cup();
    void RuleThemAll();
    void Series();
    void APLCup();

    // The knock-out panels' buttons.
    void Finals();
    void T8Finals();
    void APLFinals();

    /// Closes the bat-or-bowl panel.
    void TossCheckBack();
    void NextMatch();
    /// Saves the career and leaves. The cup's file stays as it is.
    void StartLoadMainMenu();

    // The screen. Every panel starts inactive.
    Ref<SceneObject> loadingImage;
    Ref<ui::Frame> loadingRing;
    Ref<SceneObject> SimImage;
    MaterialRef grass;
    Ref<ui::Text> awesomePoints;
    Ref<SceneObject> KnockedOutPanel;

    // The trophy.
    Ref<SceneObject> TrophyPanel;
    Ref<SceneObject> WCup, TCup, RCup, SCup, ACup;
    Ref<ui::Text> redos;
    std::vector<Ref<ParticleEmitter>> confettiParticles;
    SoundClip crowdCheer{"crowdCheer"};

    // The world trophy.
    Ref<SceneObject> WCPanel;
    std::vector<TeamLabel> pATeams;
    CupOutlook nextTeam;
    Ref<SceneObject> WCPanelFinals;
    Ref<SceneObject> semiFinals;
    TeamLabel playoffMyTeam, playoffOpposition, otherPlayoffA, otherPlayoffB;
    TeamLabel finalMyTeam, finalTeam;

    // The top eight.
    Ref<SceneObject> TopPanel;
    std::vector<TeamLabel> t8Teams;
    CupOutlook nextT8Team;
    Ref<SceneObject> TopPanelFinals;
    Ref<SceneObject> t8Playoff;
    TeamLabel t8OtherPlayoffA, t8OtherPlayoffB;
    TeamLabel t8FinalMyTeam, t8FinalOpposition;

    // The ladder.
    Ref<SceneObject> RulePanel;
    std::vector<TeamLabel> ruleTeamsList;
    CupOutlook nextRuleTeam;

    // The series.
    Ref<SceneObject> SeriesPanel;
    TeamLabel myTeamSeries, oppTeamSeries;
    Ref<ui::Text> noWins, oppNoWins, gamesLeft;
    Ref<SceneObject> seriesLost;

    // The league.
    Ref<SceneObject> APLPanel;
    std::vector<TeamLabel> aplTeams;
    CupOutlook nextAplTeam;
    Ref<SceneObject> APLPanelFinals;
    Ref<SceneObject> aplFirstPlayoffs, aplSecondPlayoff;
    TeamLabel aplPlayoffA, aplPlayoffB;           ///< The qualifier.
    TeamLabel aplOtherPlayoffA, aplOtherPlayoffB; ///< The eliminator.
    TeamLabel aplSecondPlayoffA, aplSecondPlayoffB;
    TeamLabel aplFinalMyTeam, aplFinalOpposition;

    // Bat or bowl.
    Ref<SceneObject> BowlandTossPanel;
    Ref<InningsChoice> inningsChoice;
    Ref<ui::Text> pitchName, pitchInfo;

private:
    void Wake() override;
    void Enable() override;
    void Start() override;
    void FrameUpdate() override;

    void CheckPanels();
    void PresentTrophy();
    Routine CheerAudio();

    // Tables and stage ends.
    void CheckCupModes();
    void ShowWorldTrophy();
    void ShowTopEight();
    void ShowLadder();
    void ShowSeries();
    void ShowLeague();
    static void NextTeam(const CupOutlook& outlook);
    /// Says whether the player is among that many at the top of `TeamsPtsA`, and ends his cup if not.
    bool Qualifies(int places, const CupOutlook& outlook);
    int PlayersPlace() const;
    void CheckQualify();
    void CheckT8Qualify();
    void CheckAplQualify();
    void CheckAplFinalQualify();
    void SetUpPlayoff(const TeamLabel& playerInFinal, const TeamLabel& otherInFinal);
    void SetUpFinal(const TeamAtt& opponent, const TeamLabel& player, const TeamLabel& other);
    void SetUpTableFinal(const TeamLabel& player, const TeamLabel& other);

    // The next match.
    void ContinueFromTable(SceneObject& knockOutPanel, void (GameManager::*chooseMatch)());
    void TossCheck();
    Routine simPlayoff(void (SimScript::*roundCheck)());
    void CoverScreen();
    Routine LoadMainMenu();

    TeamList TeamsPtsA; ///< The player's table, best first.
    TeamList TeamsPtsB; ///< The other pool, likewise.
    bool knockedOut = false;
    bool qualified = false;
    bool final = false;
    bool sim = false; ///< The player sits out a play-off, which has to be simulated before his final.
    Ref<SoundSource> source;
};

} // namespace dm
