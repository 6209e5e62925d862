/*
 * On start this dresses the side from the team's player rows and then lays out plan 0; any later
 * plan goes through the same ApplyPlan. A plan is written in a fixed order: marks and facing, then
 * roles, then gap and pitch zones, with one event raised before the roles and another after the
 * last zone. Slot numbers tie it together, since one index picks a fielder, his spot and the zones
 * that send him.
 */
#include "fielding/FieldPlacings.h"

#include "fielding/FielderMovement.h"
#include "fielding/GapCover.h"
#include "fielding/PitchEdgeCover.h"
#include "fielding/PitchTopCover.h"
#include "match/PlayerLooks.h"
#include "platform/Platform.h"
#include "state/GameManager.h"
#include "state/Teams.h"

namespace dm {

namespace {

/// Those who field do not wear the two goatee styles that follow these, and get a moustache for them.
constexpr int kLastFieldersBeard = 4;
constexpr int kMoustache = 7;

// Beards 0 to 4 pass through unchanged; a 5 or a 6 comes out as 7.
void Dress(const PlacedFielder& fielder, const PlayerAtt& row) {
    const int beard = row.beard <= kLastFieldersBeard ? row.beard : kMoustache;
    fielder.Object().GetInChildren<PlayerLooks>()->Dress(row.skinType, beard, row.beardColor);
}

} // namespace

void FieldPlacings::Start() {
    SetFieldSkin();
    ApplyPlan(0);
}

void FieldPlacings::SetFieldSkin() {
    const std::vector<PlayerAtt>& side = Object().Get<Teams>()->Fielders;
    const auto keeper =
        std::find_if(side.begin(), side.end(), [](const PlayerAtt& row) { return row.isWicky; });
    for (std::size_t slot = 0; slot < fielders.size(); ++slot) {
        // The keeper's slot takes the first row marked isWicky, wherever it stands in the list,
        // and falls back to the row of its own number when no row is marked.
        Dress(*fielders[slot], slot == kKeeperSlot && keeper != side.end() ? *keeper : side.at(slot));
    }
}

void FieldPlacings::ApplyPlan(int number) {
    const FieldPlan& plan = FieldPlanAt(number);
    PlaceFielders(plan);
    ChangeSlip.Raise();
    GiveRoles(plan);
    PlaceGaps(plan);
    StaffPitchZones(plan);
    ChangeField.Raise();
    Log(plan.logLine);
}

void FieldPlacings::PlaceFielders(const FieldPlan& plan) {
    // On a ground of radius 72 this is 3, so slot 0 of plan 0 goes from {14.69, 64.2} to {17.69,
    // 67.2}.
    const float deepOffset = DeepFieldOffset(GameManager::Instance().venueRadius);
    for (int slot = 0; slot < kFielderSlots; ++slot) {
        PlacedFielder& fielder = Fielder(slot);
        fielder.resetPos = plan.Position(slot, deepOffset);
        fielder.normRotation = {0, plan.spots[std::size_t(slot)].yaw, 0};
        fielder.Object().SetLocalEuler(fielder.normRotation).SetPosition(fielder.resetPos);
    }
}

// Writes all three flags for every slot, so nothing is left over from the previous plan. kNobody
// is -1 and matches no slot, and one slot may hold two roles, as slot 1 does in plan 2.
void FieldPlacings::GiveRoles(const FieldPlan& plan) {
    for (int slot = 0; slot < kFielderSlots; ++slot) {
        PlacedFielder& fielder = Fielder(slot);
        fielder.isKeeper = slot == kKeeperSlot;
        fielder.isSlip = slot == plan.slips[0] || slot == plan.slips[1];
        fielder.isCrazy = slot == plan.closeCatcher;
    }
}

void FieldPlacings::PlaceGaps(const FieldPlan& plan) {
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const GapSpot& spot = plan.gaps[i];
        GapCover& gap = *gaps[i];
        gap.Object().SetPosition({spot.x, 0, spot.z});
        gap.gapCenter = {0, spot.centreHeight, 0};
        gap.gapRadius = spot.radius;
        gap.gapHeight = spot.height;
        gap.nearestFielder1 = Outfielder(spot.slots[0]);
        gap.nearestFielder2 = Outfielder(spot.slots[1]);
    }
}

void FieldPlacings::StaffPitchZones(const FieldPlan& plan) {
    pitchEdgeR->nearestFielder1 = Outfielder(plan.edgeRight[0]);
    pitchEdgeR->nearestFielder2 = Outfielder(plan.edgeRight[1]);
    pitchEdgeL->nearestFielder1 = Outfielder(plan.edgeLeft[0]);
    pitchEdgeL->nearestFielder2 = Outfielder(plan.edgeLeft[1]);
    // The plan names a single fielder for this zone, so only its second place is written.
    pitchEdgeT->nearestFielder2 = Outfielder(plan.top);
}

PlacedFielder& FieldPlacings::Fielder(int slot) const {
    // A kNobody would make at() throw, so the zones of a plan need real slots, unlike its slips.
    return *fielders.at(std::size_t(slot));
}

Ref<FielderMovement> FieldPlacings::Outfielder(int slot) const {
    return Fielder(slot).Object().Get<FielderMovement>();
}

} // namespace dm
