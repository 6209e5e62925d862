#pragma once

#include "bowler/DeliveryLines.h"
#include "platform/scene/Math.h"

namespace dm {

/// The bowling speed that the player has chosen in the settings.
enum class SpeedSetting { Slow, Normal, Fast };

/// One ball as the computer bowler means to bowl it.
struct ChosenDelivery {
    DeliveryLength length = DeliveryLength::Good;
    DeliveryVariation variation = DeliveryVariation::None;
    /// Where it is to pitch, in the world.
    Vec3 target{0};
    /// Release speed, m/s.
    float finalDeliverySpeed = 0;
    /// Strength of its swing and of its turn, before the venue's share.
    float swing = 0;
    float spin = 0;
    /// Disguised: the batsman sees neither indicator nor pitch marker.
    bool hidden = false;
};

/// The computer bowler's mind for one innings: it draws each ball's length, variation, line and speed, and
/// remembers what he has used up.
class DeliveryChooser {
public:
    struct Conditions {
        SpeedSetting speedSetting = SpeedSetting::Normal;
        /// The side's share of speed, swing and spin, about 0.05 to 0.1.
        float teamLevel = 0;
        /// What the venue's pitch adds to a pace ball, m/s; a spinner gets half.
        float addPitchSpeed = 0;
        /// The challenges in which he bowls at the stumps.
        bool tightLine = false;
    };

    DeliveryChooser() = default;
    explicit DeliveryChooser(const Conditions& conditions) : conditions(conditions) {}

    void StartOver(bool mayHideDelivery) { hiddenDelivery = !mayHideDelivery; }
    ChosenDelivery Choose(const Matchup& who, int bowlerLevel);

private:
    void SetLevel(int bowlerLevel);
    void SetLenght();
    void ShortLength();
    void GoodLength();
    void FullLength();
    void PitchUp(DeliveryLength length, Span paceZ, Span spinZ);
    void StartLength(DeliveryLength length);
    void ShortFastBall();
    void ShortMediumBall();
    void DeliveryTypePace();
    void DeliveryTypeSpin();

    Conditions conditions;
    /// Short balls that have counted against the innings' allowance.
    int noOfShortball = 0;
    /// This over's one disguised ball is spent, or not allowed.
    bool hiddenDelivery = true;

    // The ball being chosen.
    Matchup matchup;
    ChosenDelivery delivery;
    int hDeliveryRange = 0;
    float deliverySpeed = 0;
    float addedSpeed = 0;
};

} // namespace dm
