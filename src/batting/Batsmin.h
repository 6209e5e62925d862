#pragma once

#include "platform/Platform.h"

namespace dm {

class AiBatsminAnimationScript;
class BatsminAI;
class BowlingController;
class Camera;
class PlayerLooks;
class Teams;
class TouchBowlingScript;
class TouchInput;
class UIScript;
struct PlayerAtt;

/// The batting order of whichever side bats: who is in, who is out and who comes next. Before each delivery
/// it tells the rest of the match about the striker.
class Batsmin : public Component {
public:
    /// A right-hander, or a left-hander, takes guard.
    static inline Event padChangeRight;
    static inline Event padChangeLeft;
    /// The striker's `brand` and `maxBrandLevel` have been set.
    static inline Event batChange;
    /// A new batsman starts his walk in.
    static inline Event BatCutScene;

    std::vector<Ref<PlayerLooks>> strikerLooks; ///< Every figure that stands for the striker.
    Ref<PlayerLooks> nonStrikerLooks;
    Ref<PlayerLooks> walkInLooks;
    Ref<SceneObject> CSBatsmin; ///< The walk-in figure.
    Ref<Camera> CamTwo;
    Ref<Camera> CamThree;
    Ref<UIScript> uiScript;

    int a = 0;             ///< The striker's place in the batting order.
    int b = 1;             ///< The non-striker's.
    int noBatsmenUsed = 1; ///< The last place that has been sent in.
    int outBatsmen = 0;

    // The striker.
    int onStrikeBatsmenLevel = 0;
    int brand = 0;
    int maxBrandLevel = 0;
    int weaknessLevelPace = 0;
    int weaknessLevelSpin = 0;
    int slogLevel = 0;     ///< What slogging adds to a computer batsman's sixes...
    int slogMissLevel = 0; ///< ...and to his mistakes.

    int bowlerLevel = 0; ///< The bowling side's.

    /// Tells the match about the striker.
    void SetBatsmin();
    /// The batsmen change ends, half a second from now.
    void StartSwapBatsmen();
    /// Replaces the striker, or the non-striker. The new man's walk-in resumes play.
    void StartOut();
    void StartOutNonStriker();

private:
    void Start() override;
    void Enable() override;

    void StartSuperOverBat();
    Routine StartBatting(bool superOver);
    void ChooseLineUp(bool superOver);
    void SaveLineUp() const;
    void SetBoundaryModifiers();

    const PlayerAtt& Batter(int place) const;
    void SetNewBatsmin();
    void ApplyStriker(bool justArrived);
    void ShowBatsmen();
    void SetHand(bool leftHanded);
    void SetSkill(bool justArrived);
    void ResetAggression();
    void SetBatsminSet(bool isSet);

    Routine SwapBatsmen();
    Routine Out(bool nonStriker);
    void NewBatsmin();
    void NewNonStriker();
    void AllOut();
    Routine CutSceneBatsmin();
    void ShowWalkIn();
    void ResumePlay();

    Ref<Teams> battingTeam;
    Ref<BowlingController> bowler;
    // When the player bats:
    Ref<TouchInput> touchInput;
    // When he bowls:
    Ref<TouchBowlingScript> touchBowling;
    Ref<BatsminAI> batsminAI;
    Ref<AiBatsminAnimationScript> sBatsminAnimations;

    int noOfSwaps = 0;
    bool isOut = false; ///< A dismissed batsman's replacement has yet to walk in.
};

} // namespace dm
