#pragma once

#include "bowler/Delivery.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"
#include "state/BowlerType.h"

#include <optional>

namespace dm {

class Batsmin;
class BowlerAnim;
class BowlerRunUpScript;
class FieldPlacings;
class LenghtColorScript;
class Pitch;
class PitchMarker;
class PlayerLooks;
class Teams;
class UIScript;
struct Aim;
struct Color;
struct OverPlan;

namespace ui {
class Image;
}

/// Runs the bowling side's innings, whoever bowls: it counts balls and overs, brings each bowler on, sets the
/// field and lets the ball go. Every match scene has one, on the object tagged "BowlerTag".
class BowlingController : public Component {
public:
    static constexpr int kBallsPerOver = 6;

    ObjectTemplate ballTemplate;
    /// Stands where the coming ball is to pitch.
    Ref<SceneObject> ballPitchTarget;
    Ref<UIScript> uiScript;
    // The bottles challenge has neither a field nor a bowler's figure.
    Ref<ui::Image> fieldRadar;
    Ref<PlayerLooks> bowlerLooks;

    /// Overs in the innings.
    int gameLenght = 0;
    /// Legal balls in the innings.
    int maxBalls = 0;
    int oversCompleted = 0;
    /// Balls of this over. Each release adds one and a wide takes it back.
    int numberOfBalls = 0;
    /// Releases since the scene began, wides included; a super over counts on.
    int totalBallsBowled = 0;
    /// A ball is being prepared and has not left the hand; the referee settles nothing meanwhile.
    bool isBowling = false;

    /// The bowler of the over: his row in `Teams::Bowlers`, and what it says of him.
    int bowlerNo = 0;
    BowlerType bowlerType = BowlerType::None;
    int bowlerLevel = 0;
    bool leftHander = false;

    /// Of the coming or flying ball; `None` until it is decided.
    DeliveryVariation variation = DeliveryVariation::None;

    // The batting line-up writes these three.
    bool isLeftHanded = false; ///< The striker bats left-handed.
    bool newBatsmin = false;   ///< The striker has come in or changed ends, so the field is set afresh.
    bool batsminSet = false;   ///< The striker is ready. Each delivery clears it.

    /// Legal balls still to come in the innings.
    int BallsLeft() const;
    bool IsSpinner() const { return IsSpin(bowlerType); }
    bool BowlsRound() const { return leftHander && isLeftHanded; }
    ReleaseSide Side() const;

protected:
    void Start() override;

    /// Starts the next over, or ends the innings when there is none left.
    virtual void OversBowled();
    /// Prepares the next ball, or changes over after the sixth.
    virtual void BowlDelivery();
    /// Gives the figure the looks and the bowling arm of that row of the bowling side.
    void TakeLooks(int row);
    /// Sets the field that suits the match; returns its plan number if that is a change.
    std::optional<int> ChangeField(bool newStriker);
    /// Forgets what the last ball did.
    static void ClearBallFlags();
    /// Creates the ball in flight, with a trail of `changeColor`, and counts it. `legSpin` turns it about the
    /// vertical, and not over its seam.
    void Release(const Aim& aim, float speed, Color changeColor, bool legSpin);

    Ref<Teams> bowlingTeam;
    Ref<Pitch> pitch;
    Ref<PitchMarker> pitchMarker;
    Ref<LenghtColorScript> lengthIndicator;
    // Empty in the bottles challenge.
    Ref<BowlerAnim> bowlerAnim;
    Ref<BowlerRunUpScript> runUp;
    Ref<Batsmin> batsmin;

    /// Seconds between one over and the next.
    float overBreak = 1;
    /// The balls that the display shows beyond the last over, when the backyard rules took off more than were
    /// left.
    int tempBallsNo = 0;

private:
    void Enable() override;

    /// The counters are in place; must lead to `OversBowled`.
    virtual void BeginInnings() = 0;
    virtual OverPlan ChooseOver() = 0;
    /// The bowler has the ball and the over has room for it; must lead to `Release`.
    virtual void PrepareBall() = 0;
    /// The sixth ball has been settled, and the over is not yet counted.
    virtual void OverComplete() {}

    void StartInnings(bool resume);
    void StartSuperOver();
    Routine BowlOver();
    void BringOn(int row);
    void TakeBall();
    void ChangeOver();
    void EndInnings();
    void PublishCount();

    Ref<FieldPlacings> fieldPlacings;
    std::optional<int> fieldPlan;
    int fieldDecide = 0;
};

} // namespace dm
