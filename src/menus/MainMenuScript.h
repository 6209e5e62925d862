#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <vector>

namespace dm {

class InningsChoice;
class MiniGamesScript;
class PropAnimator;
class TipsAndSettingsScript;
class TournamentScript;
struct MenuPanel;
struct VenueCard;
namespace ui {
class Button;
class Frame;
class Image;
class PanelGroup;
class Text;
class Toggle;
} // namespace ui

/// A toggle that stands for a number: a team, or the overs of a match.
struct NumberedToggle {
    int number;
    Ref<ui::Toggle> toggle;
};

/// The main menu. It loads the saves behind the title screen, leads from panel to panel while they fill in
/// the next match, and sells the three unlocks. Its code is split by those jobs.
class MainMenuScript : public Component {
public:
    static constexpr const char* kTag = "InGameUI";
    static constexpr std::array kMatchLengths{5, 10, 20}; ///< Overs.

    void LoadBatScene();
    void LoadTeamLevelScene();
    void ViewLeaderBoard();
    void ViewAch();

    // Each opens its panel, or closes it if it is open.
    void TornSelect();
    void APLSelect();
    void StatsSelect();
    void MiniGames();
    void PickTeams();
    void PickTeamsSingle();
    void PickVenue();
    void SeriesOptions();
    void TournPoolSelect();
    void BowlingOption();
    /// Closes one panel to uncover the earlier one that led to it.
    void StepBack(const MenuPanel* from, const MenuPanel* to);
    void LeaveTeams();
    void LeaveBowlingOption();

    // Setting up a friendly or a series.
    void IsFriendly(bool result);
    void NotFriendly(bool result);
    void IsMiniGame(bool result);
    void IsPractice();
    void NotPractice();
    void GameType(int lenght);
    void LenghtofSeries(int lenght);
    void PlayerTeamSelect(int team);
    void CpuTeamSelect(int cputeam);
    void NationalTeams();
    void APLTeams();
    void SeriesOrVenue();
    void VenueSelectForward();
    void VenueSelectBack();
    void VenueCheck();
    /// Starts the match that is set up, by way of the tips if they have never been seen.
    void LoadScene();

    // Entering a cup.
    void StartCheckSaves();
    void StartResumeCup();
    /// Closes the offer to resume, and forgets the cup that was loaded for it.
    void DeclineResume();
    void PickSingleOrDoubleTeamsWindow();
    void LoadedGame(bool result);
    void RandTornTeam();
    void poolPanelCupMode();
    void LoadTournamentScene();

    // Spending points. An unlock is only paid for while it is locked and affordable.
    void UnlockVenue();
    void CheckAPLunlock();
    void UnlockAPL();
    void CheckBYRunlock();
    void UnlockBYRpressed();
    void UnlockBYR();
    void BYRselect(bool BYrules);
    /// Goes on from the backyard rules' panel to a friendly.
    void PlayBYR();
    void CloseBYRPanel();

    // The title screen, which also covers every wait.
    Ref<SceneObject> loadingImage;
    Ref<ui::Frame> loadingRing;
    Ref<ui::Text> loadingTxt, cloudTxt;

    // The main panel.
    Ref<ui::PanelGroup> canvasGroupMain;
    Ref<ui::Text> awesomePoints, rankingSc;
    Ref<ui::Button> tornButton, miniButton;
    std::vector<Ref<ui::Button>> buttonsAwaitingSaves; ///< Off, like those two, until the saves are loaded.
    Ref<ui::Image> aplLock, byrLock, aplbyrInfo;
    Ref<ui::Text> aplLockText, byrLockText;

    // The sliding panels, as `MenuPanel` groups them. Each flag is set while its panel is open.
    Ref<SceneObject> tornSelect, aplSelect, statsSelect, MiniPanel, teamsSelect, teamsSingleSelect,
        venueSelect, SeriesPanel, TournPools, BowlingOptionPanel;
    Ref<ui::PanelGroup> canvasGroupTorn, canvasGroupAPL, canvasGroupStats, canvasGroupMini, canvasGroupTeams,
        canvasGroupSTeams, canvasGroupVenue, canvasGroupSeriesOp, canvasGroupGroup, canvasGroupBowlingOption;
    Ref<PropAnimator> TornController, APLController, StatsController, MiniController, TeamsPanel,
        TeamsPanelSingle, VenueController, SeriesController, TornPoolController, BowlingOptionController;
    bool tornHidden = false, aplHidden = false, statsHidden = false, miniHidden = false, teamsHidden = false,
         teamsSingleHidden = false, venueHidden = false, seriesHidden = false, poolHidden = false,
         BowlingOptionHidden = false;

    // The two panels on which teams are picked.
    std::vector<NumberedToggle> playerToggles, cpuToggles, oversToggles; ///< Of all lists on both panels.
    Ref<SceneObject> PlayerNAT, CpuNAT, PlayerAPL, CpuAPL;
    Ref<ui::Toggle> nationalTab, leagueTab;
    Ref<SceneObject> STeams, T8STeams, APLTeamsSingle;
    Ref<ui::Toggle> playerAllstars, cpuAllstars;
    std::vector<Ref<ui::Image>> allStarsLocks;
    Ref<SceneObject> practiceToggle;
    Ref<ui::Toggle> practiceOn, practiceOff;

    // The venue card.
    Ref<ui::Image> venueImg, moonImg, venueLock;
    Sprite aImage, bImage, cImage, dImage, cNightImage, dNightImage, eImage;
    Ref<ui::Text> pitchName, pitchType, spinInfo, swingInfo, bndrySize;
    Ref<ui::Button> venueButton;

    // The backyard rules' panel.
    Ref<SceneObject> YardRulesPanel, yardUnlock, yardPlay;
    Ref<ui::Button> yardUnlockBt, yardPlayBt;
    Ref<ui::Text> yardPointsReq;
    Ref<ui::Toggle> yardRulesOn, yardRulesOff;

    std::vector<NumberedToggle> seriesToggles;
    Ref<SceneObject> progressOption; ///< Offers to resume a cup.
    Ref<InningsChoice> inningsChoice;
    Ref<MiniGamesScript> miniGamesScript;
    Ref<TournamentScript> tournScript;

private:
    void Wake() override;
    void Start() override;
    void FrameUpdate() override;

    Routine CheckConnection();
    Routine LoadStatsMG();
    void AllowButtons(bool allow);
    void CheckUnlock();

    /// Opens or closes the panel, and returns whether it is open now.
    bool ShowOrHide(const MenuPanel& panel);
    void SetOpen(const MenuPanel& panel, bool open);
    void Open(const MenuPanel& panel);
    void StartHiding(const MenuPanel& panel);
    void StartHidingMain();
    Routine Hide(const MenuPanel* panel);
    Routine HideMain();

    void ShowTwoTeams();
    /// Shows the sides, the overs and the All Stars' locks on both team panels.
    void ShowMatchChoices();
    void ShowTeamLists(bool league);
    void ShowVenueOnOpening();
    void TurnVenues(int step);
    void ShowVenue(const VenueCard& card);

    void CheckCupSaves();
    Routine ResumeCup();
    void ShowCupTeams();

    void ShowBackyardLock();
    Routine LoadSceneSave();
    Routine LoadAPLSave();

    int me = 0;    ///< The player's side, as the team panels show it.
    int venue = 0; ///< The one on the card.
    Ref<TipsAndSettingsScript> tipsScript;
};

} // namespace dm
