#pragma once

#include "bowler/BowlingController.h"
#include "bowling/DeliveryGrade.h"

#include <array>

namespace dm {

class DeliveryGuideScript;
class PitchBounce;
class TouchBowlingScript;

/// The numbers by which bowling in a match differs from bowling at the bottles.
struct SwipeTuning {
    /// What a bowler of one level can do.
    struct Level {
        Span addedSpeed; ///< m/s, drawn for each ball.
        float swingAmount, spinAmount;
    };
    /// What one kind of bowler makes of a swipe.
    struct Kind {
        float factor; ///< Ball speed for each unit of swipe speed.
        float sliderMaximum, maxBowlSpeed;
        float maxReleaseSpeed; ///< The ceiling once a short ball's boost has been added.
        SpeedBands bands;
    };

    std::array<Level, 6> levels; ///< Levels 0 to 5.
    std::array<Kind, 4> kinds;   ///< Fast, medium, leg spin, off spin.
    float minBowlSpeed;
    float readyDelay; ///< Seconds before a swipe is read.
    AreaRadii paceRadii, spinRadii;
    float fullTossZ;
    /// Added to the speed of a short ball, m/s.
    float shortPaceBoost, shortSpinBoost;
    float shortSpinBounce;
    bool shortSpinIsBad;
};

/// The player's bowling, in a match or at the bottles: it turns a measured swipe into a graded delivery and
/// releases it at once.
class SwipeBowling : public BowlingController {
public:
    /// Marks, along the bottom of the screen, where the ball will come from.
    Ref<ui::Image> ReleaseIndicator;
    // Mark, on the speed bar, the swipes that would give this ball a quality speed or make it a slower ball.
    Ref<ui::Image> qualityZone;
    Ref<ui::Image> slowerBallZone;

    // The swipe input writes these two, and moves `ballPitchTarget`, before it calls `DeliveryType`.
    float bowlSpeed = 0; ///< m/s; afterwards the speed at which the ball left.
    float curve = 0;     ///< The swipe's bend, -1 to 1.
    /// How far the computer batsman has shifted his stance along x, in metres.
    float stanceXAdd = 0;

    /// Bowls the swipe, or hands it back to the input if its pitch point is out of reach.
    void DeliveryType();

    AreaLayout Layout() const;
    /// Where a ball with that bend ought to pitch now.
    virtual TargetAreas AreasFor(float bend) const;

protected:
    explicit SwipeBowling(const SwipeTuning& tuning) : tuning(tuning) {}

    void PrepareBall() override;
    /// Gives the bowler his qualities for this ball, then opens the swipe input.
    void SetLevel();

    Ref<TouchBowlingScript> touchBowlScript;
    /// Metres by which every target area is widened.
    float playerBowlDifficulty = 0;
    /// The side's share of swing and spin.
    float teamLevel = 0;
    /// Bounciness of the pitch for a pace bowler's short ball.
    float bouncerAmount = 0.9F;

private:
    void BeforeDraw() override;
    void BeginInnings() final;
    OverPlan ChooseOver() final;
    void OverComplete() final;

    /// Sets what holds for the whole innings.
    virtual void SartBowling() = 0;
    virtual OverPlan ChooseBowler() const = 0;
    /// The ball is graded and about to leave.
    virtual void Graded(Placement /*placement*/, const SpeedGrade& /*speed*/) {}

    const SwipeTuning::Kind& Kind() const;
    void SetPowerBar();
    void MarkOnSpeedBar(ui::Image& zone, Span ballSpeeds) const;
    Routine ReadyToBowl();
    bool CanReachTarget() const;
    void ShowIndicator();
    void DeliveryQuality(const TargetAreas& areas);
    void SetBounce();
    void StartPlayerBowl();
    Routine BallSpawn();
    Aim TakeAim();
    void AddBowlersSpeed(float ceiling);

    const SwipeTuning& tuning;
    Ref<PitchBounce> pitchBounce;
    Ref<DeliveryGuideScript> deliveryGuideMarkers;
    float addedSpeed = 0;
    float swingAmount = 0;
    float spinAmount = 0;
    /// The total when the over began, to tell a maiden.
    int overStartScore = 0;
};

} // namespace dm
