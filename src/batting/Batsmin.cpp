/*
 * Keeps the batting order of an innings: who is on strike (`a`), who is at the other end (`b`),
 * how many are out and the last place used. It passes the striker's skill, hand, looks and bat to
 * the bowler, the input or the computer's batsman, and to the screen. Innings starts, swaps and
 * wickets run as routines with short waits, and they meet in `ApplyStriker`. `isOut` stays set
 * from a wicket until the walk-in scene begins or the side is all out, and it tells a swap which
 * way to finish.
 */
#include "batting/Batsmin.h"

#include "batting/CutSceneBatMoveScript.h"
#include "batting/TouchInput.h"
#include "bowler/BowlerAnim.h"
#include "bowler/BowlingController.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/BatsminAI.h"
#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "match/PlayerLooks.h"
#include "match/UIScript.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Text.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"
#include "tournaments/ButtonFunctions.h"

#include <array>

namespace dm {
namespace {

constexpr int kLastPlace = 10; // in the order, from 0
constexpr double kChangeSeconds = 0.5;
constexpr double kWalkInSeconds = 4;

/// What a batting level is worth.
struct Skill {
    // Metres added to the player's timing windows, by difficulty.
    float hard;
    float normal;
    float easy;
    /// The share of the team's batting level-ups that he gets, on his first ball and afterwards.
    float firstBallShare;
    float share;
    int slog;
    int slogMiss;
};

// clang-format off
constexpr std::array<Skill, 6> kSkills{{
    {0.016F, 0.024F, 0.047F, 0.5F, 0.5F, 2, 12},
    {0.046F, 0.065F, 0.078F, 0.5F, 0.5F, 4, 11},
    {0.077F, 0.095F, 0.113F, 0.5F, 0.7F, 4, 11},
    {0.115F, 0.15F,  0.175F, 1,    1,    7, 10},
    {0.155F, 0.205F, 0.233F, 1,    1,    7, 9},
    {0.206F, 0.249F, 0.265F, 1,    1,    8, 8},
}};
// clang-format on

float TimingBonus(const Skill& skill, const Teams& teams, bool justArrived) {
    const GameManager& game = GameManager::Instance();
    // If both flags are set, hard wins.
    const float own = game.hardBatting ? skill.hard : (game.easyBatting ? skill.easy : skill.normal);
    const float levelUps = (justArrived ? skill.firstBallShare : skill.share) * teams.playerBatLevelUp;
    // A side that trails the bowling level loses nothing. A lead of 10 adds 0.01 on arrival and
    // 0.02 afterwards.
    const float teamLead = std::max(0.0F, static_cast<float>(game.batTeamLvl) - teams.bwlLevel);
    const float levelDiff = (justArrived ? 1 : 2) * teamLead / 1000;
    return own + levelUps + levelDiff;
}

/// What one side's lead in levels adds to, or takes from, the computer batsman's scoring weights.
int BoundaryModifier(int lead) {
    // A lead of 1 halves to 0 and is raised to 1, a lead of 5 gives 2, and from 16 on the result
    // stays at 8.
    return lead > 0 ? std::clamp(lead / 2, 1, 8) : 0;
}

void Dress(PlayerLooks& looks, const PlayerAtt& player) {
    looks.Dress(player.skinType, player.beard, player.beardColor);
    looks.SetBattingHand(player.batType);
}

} // namespace

void Batsmin::Start() {
    battingTeam = FindByTag<Teams>("TeamsTag");
    bowler = FindByTag<BowlingController>("BowlerTag");
    // Only the references for the current side's role are filled. Later methods test them for null
    // to tell whether the player bats or bowls.
    if (GameManager::Instance().playerIsBowling) {
        touchBowling = FindByTag<TouchBowlingScript>("MainCamera");
        batsminAI = FindByTag<BatsminAI>("BatAI");
        sBatsminAnimations = FindByTag<AiBatsminAnimationScript>("StrikeAniTag");
    } else {
        touchInput = FindByTag<TouchInput>("MainCamera");
    }
    Schedule(StartBatting(false));
}

void Batsmin::Enable() {
    Listen(ButtonFunctions::sOver, &Batsmin::StartSuperOverBat);
}

void Batsmin::StartSuperOverBat() {
    noOfSwaps = 0;
    isOut = false;
    Schedule(StartBatting(true));
}

Routine Batsmin::StartBatting(bool superOver) {
    // The line-up is chosen and saved before the wait, so the saved data is already right in the
    // next frame, when the striker is applied.
    ChooseLineUp(superOver);
    SaveLineUp();
    co_await NextFrame{};
    CSBatsmin->SetActive(false);
    uiScript->noOfBatsman = outBatsmen;
    if (batsminAI) SetBoundaryModifiers();
    bowlerLevel = battingTeam->bwlLessBoundry;
    EventManager::Instance().RRRate();
    SetBatsmin();
}

void Batsmin::ChooseLineUp(bool superOver) {
    GameManager& game = GameManager::Instance();
    const UnlockScript& preset = UnlockScript::Instance();
    const DataManager& saved = DataManager::Instance();
    const auto take = [this](int striker, int nonStriker, int out, int used) {
        a = striker;
        b = nonStriker;
        outBatsmen = out;
        noBatsmenUsed = used;
    };
    // A challenge that sets no line-up leaves both places at 0.
    if (game.miniGame && preset.a != preset.b) {
        // The highest place in use counts as used even if the preset says less. With 3 used and
        // places 5 and 2 batting, the result is 5, so the next man in is 6 and nobody bats twice.
        take(preset.a, preset.b, preset.outBatsmin, std::max({preset.usedBatsmen, preset.a, preset.b}));
    } else if (game.loadedMatch && !game.miniGame && !superOver) {
        // A super over skips this branch, so it starts with a fresh pair even in a loaded match.
        take(saved.batA, saved.batB, saved.noOutBatsmin, saved.noBatsminUsed);
        game.targetTotal = saved.targetScore;
    } else {
        take(0, 1, 0, 1);
    }
}

void Batsmin::SaveLineUp() const {
    DataManager& saved = DataManager::Instance();
    saved.batA = a;
    saved.batB = b;
    saved.noOutBatsmin = outBatsmen;
    saved.noBatsminUsed = noBatsmenUsed;
}

void Batsmin::SetBoundaryModifiers() {
    const GameManager& game = GameManager::Instance();
    // The two leads are each other's negative, so at most one modifier is above 0.
    batsminAI->teamLvlMoreBoundrys = BoundaryModifier(game.batMoreBoundry - game.bowlLvlLessBoundrys);
    batsminAI->teamLvlLessBoundrys = BoundaryModifier(game.bowlLvlLessBoundrys - game.batMoreBoundry);
}

const PlayerAtt& Batsmin::Batter(int place) const {
    return battingTeam->Batters.at(static_cast<std::size_t>(place));
}

// For a striker who has already been in, or for the start of an innings: no walk-in, and the later
// share of the level-ups.
void Batsmin::SetBatsmin() {
    Log("Set Batsmin");
    ApplyStriker(false);
    Log("bat set");
}

void Batsmin::SetNewBatsmin() {
    Log("Set New Batsmin");
    ApplyStriker(true);
    Schedule(CutSceneBatsmin());
}

// The brand and its limit must be stored before `batChange` is raised, because `BatManager` reads
// them in answer to it. The level must likewise be set before `SetSkill`. Marking the batsman as
// set ends the hold that `Out` placed on the bowling side.
void Batsmin::ApplyStriker(bool justArrived) {
    const PlayerAtt& striker = Batter(a);
    onStrikeBatsmenLevel = striker.batLevel;
    brand = striker.brand;
    maxBrandLevel = striker.maxBrand;
    weaknessLevelPace = striker.batWeaknessPace;
    weaknessLevelSpin = striker.batWeaknessSpin;
    bowler->newBatsmin = true;
    ShowBatsmen();
    SetSkill(justArrived);
    // A man returning to strike keeps his aggression, except before the first ball of the innings.
    if (justArrived || (bowler->numberOfBalls == 0 && bowler->oversCompleted == 0)) ResetAggression();
    SetHand(striker.batType);
    SetBatsminSet(true);
    batChange.Raise();
}

void Batsmin::ShowBatsmen() {
    for (const Ref<PlayerLooks>& looks : strikerLooks) Dress(*looks, Batter(a));
    Dress(*nonStrikerLooks, Batter(b));
    uiScript->batsmanUIText->SetText(Batter(a).name);
    uiScript->inBatA = a;
    uiScript->inBatB = b;
}

void Batsmin::SetHand(bool leftHanded) {
    bowler->isLeftHanded = leftHanded;
    if (batsminAI) {
        batsminAI->islefty = leftHanded;
        touchBowling->leftBat = leftHanded;
    }
    (leftHanded ? padChangeLeft : padChangeRight).Raise();
}

void Batsmin::SetSkill(bool justArrived) {
    // Levels run from 0 to 5, and `at` throws for any other.
    const Skill& skill = kSkills.at(static_cast<std::size_t>(onStrikeBatsmenLevel));
    if (touchInput) {
        touchInput->batSkillLevel = TimingBonus(skill, *battingTeam, justArrived);
    } else {
        // The computer has no timing window, so its skill becomes slogging figures, to which the
        // game's own extra is added.
        slogLevel = GameManager::Instance().moreSlog + skill.slog;
        slogMissLevel = skill.slogMiss;
    }
}

void Batsmin::ResetAggression() {
    EventManager& referee = EventManager::Instance();
    referee.batsminsAgg = Batter(a).aggression;
    referee.NewBatsminsEye();
}

void Batsmin::SetBatsminSet(bool isSet) {
    bowler->batsminSet = isSet;
    if (touchBowling) touchBowling->batsminSet = isSet;
}

void Batsmin::StartSwapBatsmen() {
    Schedule(SwapBatsmen());
}

Routine Batsmin::SwapBatsmen() {
    Log("swap");
    ++noOfSwaps;
    // The pair is read before the wait, so the places swapped are those held when the routine
    // began.
    const int striker = a;
    const int nonStriker = b;
    co_await Seconds{kChangeSeconds};
    a = nonStriker;
    b = striker;
    SaveLineUp();
    // The first swap brings the opening partner to face for the first time, so his own aggression
    // has to be loaded.
    if (noOfSwaps == 1) ResetAggression();
    Log(isOut ? "isOut SetNewBatsmin" : "!isOut SetBatsmin");
    // After a wicket the swap must end with the walk-in, which also clears `isOut`.
    isOut ? SetNewBatsmin() : SetBatsmin();
}

void Batsmin::StartOut() {
    Schedule(Out(false));
}

void Batsmin::StartOutNonStriker() {
    Schedule(Out(true));
}

Routine Batsmin::Out(bool nonStriker) {
    isOut = true;
    bowler->newBatsmin = true;
    // Holds the bowling side until `ApplyStriker` sets the next batsman.
    SetBatsminSet(false);
    co_await Seconds{kChangeSeconds};
    uiScript->noOfBatsman = ++outBatsmen;
    // Places run from 0 to 10 and an innings usually starts with 1 as the last one used. Nine
    // wickets bring that to 10, so the tenth finds nobody left. The wicket is counted before this
    // test, so the total includes it.
    if (noBatsmenUsed >= kLastPlace) {
        AllOut();
        co_return;
    }
    ++noBatsmenUsed;
    nonStriker ? NewNonStriker() : NewBatsmin();
}

void Batsmin::NewBatsmin() {
    a = noBatsmenUsed;
    SaveLineUp();
    SetNewBatsmin();
}

void Batsmin::NewNonStriker() {
    const bool mustSwap = EventManager::Instance().mustSwap;
    (mustSwap ? a : b) = noBatsmenUsed;
    SaveLineUp();
    if (mustSwap) {
        // `isOut` is still set, so the swap itself ends in the walk-in. Going on from here would
        // start a second one.
        StartSwapBatsmen();
        return;
    }
    Log("!mustSwap SetBatsmin");
    SetBatsmin();
    Schedule(CutSceneBatsmin());
}

void Batsmin::AllOut() {
    EventManager& referee = EventManager::Instance();
    GameManager& game = GameManager::Instance();
    SaveLineUp();
    referee.allOut = true;
    // No walk-in follows to clear this, so it is done here.
    isOut = false;
    (game.playerIsBowling ? game.hasBowled : game.hasBatted) = true;
    if (!referee.resultChecked) referee.CheckBothInnings();
}

Routine Batsmin::CutSceneBatsmin() {
    Log("Cut Scene B");
    isOut = false;
    // The last place used is the newcomer, whichever end he goes to.
    const PlayerAtt& newMan = Batter(noBatsmenUsed);
    Dress(*walkInLooks, newMan);
    uiScript->cSbatsmanUIText->SetText(newMan.name);
    uiScript->cSBatSkillLevel = newMan.batLevel;
    co_await NextFrame{};
    ShowWalkIn();
    co_await Seconds{kWalkInSeconds};
    ResumePlay();
}

void Batsmin::ShowWalkIn() {
    uiScript->HideUI();
    // The figure was switched off when the innings began, so it is made active before it is told
    // to walk.
    CSBatsmin->SetActive(true);
    CSBatsmin->Get<CutSceneBatMoveScript>()->StartWalk();
    uiScript->ShowNewBatsmin();
    CamThree->SetEnabled(true);
    CamTwo->SetEnabled(false);
    BatCutScene.Raise();
    EventManager::Instance().StartSoftClap();
}

void Batsmin::ResumePlay() {
    EventManager& referee = EventManager::Instance();
    uiScript->HideNewBatsmin();
    // The required rate is worked out again once the scene is over and the newcomer's card is
    // hidden.
    referee.showTrans = true;
    referee.RRRate();
    if (touchBowling) {
        // The computer's new batsman looks over the field before he can be bowled at.
        touchBowling->proceed = false;
        sBatsminAnimations->observe = true;
    } else {
        // When the player bats, play resumes with the computer's bowler taking his stand.
        FindByTag<BowlerAnim>("BowlerAnimTag")->StartStand();
    }
}

} // namespace dm
