#pragma once

#include "fielding/FieldPlans.h"
#include "platform/scene/Component.h"

#include <array>

namespace dm {

class FielderMovement;
class GapCover;
class PitchEdgeCover;
class PitchTopCover;
class PlacedFielder;

/// Dresses the fielding side and sets its field: it puts the ten fielders on the marks of a plan and tells
/// each zone whom to send. It sits beside `Teams`.
class FieldPlacings : public Component {
public:
    /// Raised before a plan gives out its roles.
    static inline Event ChangeSlip;
    /// Raised when everything of a plan has been written.
    static inline Event ChangeField;

    std::array<Ref<PlacedFielder>, kFielderSlots> fielders; ///< by slot
    std::array<Ref<GapCover>, kGapZones> gaps;
    Ref<PitchEdgeCover> pitchEdgeR;
    Ref<PitchEdgeCover> pitchEdgeL;
    Ref<PitchTopCover> pitchEdgeT;

    /// Sets the field numbered 0 to 15, at once.
    void ApplyPlan(int number);

private:
    void Start() override;

    void SetFieldSkin();
    void PlaceFielders(const FieldPlan& plan);
    void GiveRoles(const FieldPlan& plan);
    void PlaceGaps(const FieldPlan& plan);
    void StaffPitchZones(const FieldPlan& plan);
    PlacedFielder& Fielder(int slot) const;
    Ref<FielderMovement> Outfielder(int slot) const;
};

} // namespace dm
