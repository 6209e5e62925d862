#pragma once

#include "bowling/DeliveryWeights.h"
#include "bowling/SwipeBowling.h"

namespace dm {

class BatsminAI;

/// The player's bowling in a match. It adds to `SwipeBowling` the field, the backyard rules' ball count, and
/// the computer batsman, whose chances follow from each delivery's grade.
class PlayerBowling : public SwipeBowling {
public:
    PlayerBowling();

private:
    void SartBowling() override;
    void OversBowled() override;
    OverPlan ChooseBowler() const override;
    void BowlDelivery() override;
    void PrepareBall() override;
    void Graded(Placement placement, const SpeedGrade& speed) override;

    void WeighTeams();
    void ApplyBackyardBalls();
    Routine SetField();
    Routine SetNewField();
    void ReadyBatsmanAndBowler();
    bool BatsmanNoticesField() const;
    int NonPredictability() const;
    void SetBatsmansEye(Placement placement, const SpeedGrade& speed);

    Ref<BatsminAI> batsminAIScript;
    VariationRun variationRun;
    /// The bowling side's advantage in level, 0 to 3.
    int gameLenghtDiff = 0;
};

} // namespace dm
