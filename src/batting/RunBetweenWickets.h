#pragma once

#include "batting/RunDecision.h"
#include "batting/RunnerState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace dm {

class AiBatsminAnimationScript;
class EventManager;
class HiddenBatsminAnimScript;
class NonStrikeAnimScript;

namespace ui {
class Button;
class Slider;
} // namespace ui

/// Runs both batsmen between the wickets and counts their runs, on the player's buttons or the computer's own
/// judgement. It sits on the non-striker's root, whose distance to his end decides when a run is made.
class RunBetweenWickets : public Component {
public:
    static constexpr int kMostRuns = 4;

    /// A run starts.
    static inline Event RunHappening;
    /// The runners are put back.
    static inline Event RunDone;

    /// The run button: the first run, or the next one after a run has been made.
    void StartRun();
    /// The don't-run button: turns the runners back, or settles for the runs made.
    void StartRunCancel();
    void ResetPosition();
    /// The striker raises his bat; play goes on when he has done.
    void Milestone();
    /// Has the computer's batsmen consider a run.
    void AiRunCheck();

    /// The runners are under way.
    bool run = false;

    // The computer's decision. The chasing fielders write what they know at every step.
    bool runPossible = false;
    RunTimings timings;
    float interceptTime = 0;
    Vec3 ballPos{0};
    Vec3 ballVelocity{0};

    // Authored.
    Ref<ui::Button> runButton;
    Ref<ui::Button> dontRunButton;
    Ref<ui::Slider> runSlider;
    Ref<ui::Slider> runSliderB;
    /// The striker's running body: the player's running copy, or the computer batsman's root.
    Ref<SceneObject> StrikeBatsmin;
    Ref<SceneObject> playerBat;
    Ref<SceneObject> playerPads;

private:
    void Enable() override;
    void Start() override;
    void BeforeDraw() override;

    void ResetRunState();
    void TakeLanes();
    void ShowRunningCopy(bool show);
    void SetButtons(bool interactable);

    void StartRunAgain();
    void ScheduleRun(Segment segment);
    void TurnRound();
    void Halt();
    Routine Run();
    Routine CancelRun();
    /// They have arrived; the run option closes once the ball is dead.
    Routine Finish();
    /// Moves both runners one step. Returns the non-striker's distance from his end before it.
    float Advance(bool towardsStrikersEnd);
    void CountRun();
    /// Ends a run that does not count: one turned back, or one on which a wicket fell.
    void SettleInTheirGround();
    void CloseRunOption();
    /// Stops the runners where they are, at a boundary or an LBW.
    void Stop();
    void EndPlay();
    void StartEndPlayLBW();
    Routine EndPlayLBW();
    /// Turns a striker who has been running to face down the pitch, where the close-up is taken from.
    void PoseForCloseUp();
    void AnimateStride(bool normRun);
    void Animate(RunnerState state);
    void AnimateComputerBatsman(RunnerState state);

    Routine AiRun();
    Routine DecideFirstRun();
    Routine DecideAnotherRun();
    RunView View() const;
    bool ComputerTurnsBack(float runDistance) const;

    Ref<EventManager> referee;
    Ref<NonStrikeAnimScript> nSBatsminScript;
    Ref<HiddenBatsminAnimScript> hBBatsminScript;
    Ref<AiBatsminAnimationScript> sBatsminAnimations;

    Vec3 startPosSB{0};
    Quat startRotSB = kNoRotation;
    float lane = 0; ///< The non-striker's x; the striker runs opposite.
    float maxSpeed = 0;
    float speed = 0;
    int amountRun = 0; ///< The run under way, from 0.
    int runsMade = 0;
    int aiRunDecideCount = 0;
    bool runAdded = false;
    bool yesRun = false; ///< A run has been made, and the run button starts the next.
    bool runAgainPossible = false;
    bool firstRunStarted = false;
    bool cancelPressed = false;
    bool scoreChecked = false; ///< The run option has been closed from here.
};

} // namespace dm
