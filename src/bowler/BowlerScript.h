#pragma once

#include "bowler/BowlingController.h"
#include "bowler/DeliveryChooser.h"

namespace dm {

class ShotAnimationsAll;
class TouchInput;

/// The computer's bowling when the player bats: it chooses each ball, signals it, and runs the bowler in.
class BowlerScript : public BowlingController {
public:
    /// The bowling side's level-ups, 0 to 1. A better side shows its pitch marker later.
    float UpGLevel = 0;
    /// The coming or flying ball.
    ChosenDelivery delivery;

    /// Lets the ball go. The bowling clips call it, through `BowlerAnim`.
    void SpawnDelivery();

private:
    void BeginInnings() override;
    OverPlan ChooseOver() override;
    void BowlDelivery() override;
    void PrepareBall() override;

    Routine StartBowling();
    Routine SetField();
    Routine SetNewField();
    void ChooseDelivery();
    void ShowIndicator();
    Routine BallSpawn();
    void ReadyBatsmanAndPitch();

    DeliveryChooser chooser;
    Ref<TouchInput> touchInput;
    Ref<ShotAnimationsAll> shotAnimations;
};

} // namespace dm
