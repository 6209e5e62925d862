#pragma once

#include "match/BallRecord.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace dm {

class AggressionMeter;
class Batsmin;
class BowlingController;
class Camera;
class PropAnimator;
class RulePictures;
class RunBetweenWickets;
class SoundSource;
class Teams;
class TouchInput;
class UIScript;
class UmpireAnimScript;
struct ChallengeLevel;
struct CrowdCue;

namespace ui {
class Button;
}
namespace backyard {
struct Effect;
}
namespace rewards {
enum class Outcome;
struct ChallengePrize;
struct Terms;
} // namespace rewards
namespace scoring {
struct AggressionChange;
struct Delivery;
} // namespace scoring

/// The referee of one innings. Its flags are the shared state of the delivery in play. Once the ball is dead
/// it scores the delivery, sends a dismissed batsman off, and either ends the innings or raises
/// `NextDelivery`.
class EventManager : public Component {
public:
    static constexpr const char* kTag = "NoteTag";
    static constexpr int kBatsmen = 11;
    static constexpr int kBowlers = 6;

    static inline Event WicketFallen;
    /// The close-up of a caught computer batsman begins.
    static inline Event CutScene;
    static inline Event BowlerCeleb;
    /// Every scheduled routine has been killed and the flags reset; everyone goes back to his place.
    static inline Event NextDelivery;
    static inline Event BoundryHit;

    /// The scene's referee, also before his wake call. A checked error outside a match.
    static EventManager& Instance();

    /// Opens a delivery. The delivered ball calls it as it enters the scene.
    void BallReleased();
    /// The ball's play is over: scores the delivery, once, as soon as the ball is dead.
    void StartAddScore();
    /// Starts the pause between deliveries.
    void ContinuePlay();
    /// Whether the batting side has a target to pass.
    static bool IsChase();
    /// Works out the chase, then calls `CheckScore`.
    void RRRate();
    /// Ends the match if the target is passed; otherwise starts the next delivery, if this one is complete.
    void CheckScore();

    /// Ends the innings: with the break after the first of two, otherwise with the result.
    void CheckBothInnings();
    /// Books the match into the career, saves it and shows the result.
    void CheckResult();
    /// Judges the challenge being played, pays for it and shows the result.
    void CheckMiniResult();
    /// Clears the tied innings and puts everyone back in his place. Call it before the super over is
    /// announced.
    void ResetForSuperOver();

    /// Raises `WicketFallen`.
    void GotWicket();
    /// The same, after `BowlerCeleb`.
    void BowlerGotWicket();
    /// A ball has reached the rope. Until then `four` and `six` count for nothing.
    void BoundryScored();
    /// Adds the run of a wide and shows `ballsWithWide`.
    void WideBall();
    /// False once the delivery has taken a wicket or has been scored.
    bool CanTakeWicket() const;

    /// Offers a run on the next frame.
    void StartRunOption();
    /// The running is over: hides its buttons and has the delivery scored.
    void StopRunOption();
    /// A lofted shot starts its flight with no ground or pad contact.
    void StartGroundColOff();
    /// Shows `feedBack` on the display.
    void Feedback();

    /// Sets the meter for a striker of aggression level `batsminsAgg`.
    void NewBatsminsEye();
    /// Holds `currentAgg` within 0 to 100 and redraws the meter.
    void StartBatsminsEye();

    // The crowd, and the thud of the pads. A delayed cue is dropped if the next delivery comes first.
    void startSixAudio();
    void startOutCheerAudio();
    void StartSoftClap();
    void StartAaawB();
    void StartMediumClap();
    void crowdLightCheerB();
    void CrowdThrow();
    void HitPad();

    /// Every delivery of the scene so far; the last may still be in play.
    const std::vector<BallRecord>& BallByBall() const { return ballByBall; }
    /// Deliveries that only the watchdog's time limit ended.
    int rescues = 0;

    // The delivery, as bowled.
    bool isSpin = false;
    bool leftHandBowler = false;
    float swing = 0;
    float spin = 0;
    bool pitchAffect = true;  ///< The pitch may still swing or turn the ball.
    bool effectSwing = false; ///< A swinging ball has pitched, so the swing zone may push it.
    bool ShortBall = false;
    int noOfBouncers = 0;  ///< In this over.
    bool noWide = false;   ///< No wide, or no further wide, may be called.
    int ballsWithWide = 0; ///< The over's ball count after a wide.

    // What the batsman did with it.
    bool shotMade = false;        ///< He timed a shot.
    bool shotMadeDisBall = false; ///< A struck ball has replaced the delivered one.
    bool batHit = false;          ///< It met the bat without a timed shot.
    bool padsHit = false;
    bool miss = false;
    bool leave = false;
    bool block = false;   ///< He plays a block.
    bool blocked = false; ///< The block met the ball.
    bool sixTiming = false;
    bool isBBW = false;  ///< It hit the computer batsman's body, and he is still down.
    float shotAngle = 0; ///< Of the computer's shot, in degrees; 0 is back past the bowler.

    // The ball in the field.
    bool ballInPlay = false;
    bool playComplete = false;
    bool groundHit = false; ///< It has touched the ground since the bat or the pads.
    bool four = false;
    bool six = false;
    bool boundaryReached = false;
    bool keepBall = false; ///< The fielders have taken charge of it, so it does not end the play by stopping.
    bool chacing = false;
    bool fielderAllocated = false;
    bool ballCollected = false;
    bool fielded = false; ///< A fielder has had it, so it can no longer be a boundary.
    bool okThrow = false;
    bool thrownBall = false;
    bool throwReturn = false; ///< A throw is on its way to the stumps.
    bool returnBall = false;  ///< The ball in the scene is a throw.
    bool wickysEnd = false;   ///< The throw goes to the keeper, not the bowler.
    bool camTarget = false;   ///< The throw has reached the pitch.
    bool camRotDone = true;   ///< The follow camera has turned back to the wicket.

    // The running.
    bool running = false;
    bool runComplete = true; ///< The batsmen are in their ground.
    bool runDecided = true;
    int runsRan = 0;
    float runDistance = 0; ///< Metres left of the run under way.

    // Dismissals.
    bool wicketDown = false;      ///< Bowled or run out.
    bool strikeWicket = false;    ///< Run out at the striker's end.
    bool nonstrikeWicket = false; ///< Run out at the bowler's end.
    bool caught = false;
    bool keeperCaught = false;
    bool checkingLBW = false;
    bool outLBW = false;
    bool mustSwap = false; ///< The incoming batsman replaces the striker, and the pair changes ends.
    float cutTime = 4;     ///< Seconds of the close-up after a catch.

    // The innings.
    int perDeliveryChecks = 0;  ///< 1 once the scoring of this delivery has begun.
    bool resultChecked = false; ///< The innings is over and booked.
    bool allOut = false;
    bool draw = false;
    bool showTrans = false; ///< The transition overlay plays before the next delivery.
    int grDeliverys = 0;    ///< Deliveries that the backyard rules take off the over; negative adds them.
    std::array<int, kBatsmen> batsminScores{};
    std::array<int, kBowlers> bowlerWicks{};
    std::array<int, kBowlers> bowlerRuns{};
    std::string feedBack;

    // The chase.
    float newTarget = 0; ///< The target less the total.
    float remainingBalls = 0;
    float runsRequired = 0; ///< An over. In a first innings, six times the whole runs a ball so far.
    float runRate = 0;      ///< Runs an over so far, for the display.
    bool goForIt = false;   ///< The computer is in the last third of its innings.
    bool runDamit = false;  ///< The computer faces the last ball of its chase.

    // Rewards and challenges.
    int aPoints = 0;
    int rPoints = 0;
    int noStars = 0; ///< Shown with the result. Of a batting challenge, only stars that raise its record.
    int boundrysHit = 0;
    int boundrys6Hit = 0;
    int miniTargetsHit = 0;

    // The striker's aggression.
    int batsminsAgg = 0; ///< His level, 1 to 5.
    int currentAgg = 0;  ///< The meter, 0 to 100.
    bool powerMode = false;

    // Authored.
    Ref<Camera> MainCam;
    Ref<Camera> CamTwo;
    Ref<SceneObject> uiControl;
    Ref<ui::Button> sideMenuButton;
    Ref<AggressionMeter> meter;
    Ref<RulePictures> rulePictures;
    Ref<SceneObject> TransPanel;
    Ref<PropAnimator> TransAnimComp;
    Ref<PropAnimator> LogoAnimComp;
    Ref<SceneObject> resultPanel;
    Ref<SceneObject> InningsBreakPanel;

private:
    void Wake() override;
    void Enable() override;
    void Start() override;
    void FindCompanions();

    // The delivery cycle.
    /// The watchdog over a scoring that waits for the ball to die. As a last resort it declares the ball
    /// dead.
    Routine Stuck();
    bool BallIsBeingPlayed() const;
    Routine BetweenDeliveryTime();
    bool CelebrateMilestone();
    static void ReportMilestone(bool hundred);
    Routine SendBatsmanOff();
    Routine PlayCutScene();
    Routine RunOption();
    void WorkOutRates();
    bool EndIfTargetPassed();
    void StartTransition();
    void ResetPlay();
    void ResetDismissal();
    void StartNextDelivery();

    // Scoring.
    Routine AddScore();
    Dismissal FindDismissal() const;
    scoring::Delivery Classify() const;
    void Score(scoring::Delivery& delivery);
    void CreditRuns(const scoring::Delivery& delivery);
    void CreditWicket(scoring::Delivery& delivery);
    void CountChallengeTargets(const scoring::Delivery& delivery);
    void AwardPoints(const scoring::Delivery& delivery);
    void ShowPoints();
    void ChangeAggression(scoring::AggressionChange change);
    void ApplyBackyardRule(const backyard::Effect& effect);
    void Announce(const scoring::Delivery& delivery);
    void ScoreMiss();

    // The crowd.
    void Play(const CrowdCue& cue);
    Routine PlayAfter(float seconds, CrowdCue cue);
    void CheerRuns(const scoring::Delivery& delivery);

    // Results.
    static rewards::Terms MatchTerms();
    void StartInningsBreak();
    void BookBowling(bool ranked);
    void BookBatting();
    void BookBattingMilestone(int score);
    void AddRank(int points);
    void BookResult(rewards::Outcome result);
    void PayForResult(rewards::Outcome result);
    rewards::ChallengePrize JudgeChallenge(const ChallengeLevel& level) const;
    void PayForChallenge(const ChallengeLevel& level, const rewards::ChallengePrize& prize);
    void ShowResult();

    std::vector<BallRecord> ballByBall;
    bool deliveryOpen = false;  ///< A ball has been released since the last reset.
    bool pastNullCheck = false; ///< The scoring has stopped waiting for the ball to die.
    bool isOut = false;
    int a = 0;    ///< The batsman who faced the delivery last scored.
    int b = 0;    ///< His partner.
    int hatX = 0; ///< The bowler's wickets in a row.
    int consecDots = 0;
    int consecBoundrys = 0;
    float eventTime = 0;   ///< Seconds before a milestone or a dismissal is acted on.
    float betweenTime = 0; ///< Further seconds before the next delivery when nobody is out.
    /// Whose fifty, and whose hundred, has been celebrated.
    std::array<bool, kBatsmen> fifties{};
    std::array<bool, kBatsmen> hundreds{};

    Ref<Batsmin> batsminScript;
    Ref<BowlingController> bowlerScript;
    Ref<RunBetweenWickets> runBetween;
    Ref<Teams> battingTeam;
    Ref<UmpireAnimScript> umpireScript;
    Ref<UIScript> uiScript;
    Ref<TouchInput> TouchInputScript;
    Ref<SoundSource> source;
};

} // namespace dm
