#include "bowler/FieldChoice.h"

#include <array>

namespace dm {
namespace {

/// The numbers of the field plans. The last letter is the striker's hand.
// clang-format off
enum PlanNumber {
    FieldPaceAR,    FieldPaceBR,    FieldSpinOAR, FieldSpinOBR,
    FieldPaceAL,    FieldPaceBL,    FieldSpinOAL, FieldSpinOBL,
    FieldBoundryAR, FieldBoundryBR, FieldSpinLAR, FieldSpinLBR,
    FieldBoundryAL, FieldBoundryBL, FieldSpinLAL, FieldSpinLBL,
};
// clang-format on

/// One kind of bowler's plans against one hand.
struct Fields {
    PlanNumber opening;
    PlanNumber lowRate;
    std::array<PlanNumber, 2> highRate; ///< By `fieldDecide`.
};

/// Against a right-hander, then a left-hander.
using FieldsByHand = std::array<Fields, 2>;

constexpr FieldsByHand kPaceFields{{{FieldPaceAR, FieldPaceBR, {FieldBoundryAR, FieldBoundryBR}},
                                    {FieldPaceAL, FieldPaceBL, {FieldBoundryAL, FieldBoundryBL}}}};
constexpr FieldsByHand kLegSpinFields{{{FieldSpinLAR, FieldSpinLAR, {FieldSpinLBR, FieldSpinLBR}},
                                       {FieldSpinLAL, FieldSpinLAL, {FieldSpinLBL, FieldSpinLBL}}}};
constexpr FieldsByHand kOffSpinFields{{{FieldSpinOAR, FieldSpinOAR, {FieldSpinOBR, FieldSpinOBR}},
                                       {FieldSpinOAL, FieldSpinOAL, {FieldSpinOBL, FieldSpinOBL}}}};

// Runs an over up to which the field stays in.
constexpr float kLowRate = 5;
constexpr float kLowRateForANewStrikerInOneOver = 6;

constexpr int kOpeningOvers = 3;
constexpr int kOpeningOversOfTwenty = 7;

const FieldsByHand& FieldsFor(BowlerType type) {
    if (type == BowlerType::LegSpin) return kLegSpinFields;
    return type == BowlerType::OffSpin ? kOffSpinFields : kPaceFields;
}

} // namespace

bool IsOpeningPhase(int gameLenght, int oversCompleted) {
    if (gameLenght == 1) return false;
    return oversCompleted < (gameLenght == 20 ? kOpeningOversOfTwenty : kOpeningOvers);
}

int ChooseFieldPlan(const FieldSituation& situation) {
    const Fields& fields = FieldsFor(situation.bowlerType)[situation.leftHandedStriker ? 1 : 0];
    if (IsOpeningPhase(situation.gameLenght, situation.oversCompleted)) return fields.opening;
    const bool lenient = situation.newStriker && situation.gameLenght == 1;
    const float lowRate = lenient ? kLowRateForANewStrikerInOneOver : kLowRate;
    return situation.runsRequired <= lowRate ? fields.lowRate : fields.highRate.at(situation.fieldDecide);
}

} // namespace dm
