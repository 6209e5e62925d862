#include "bowler/FieldChoice.h"

#include <array>

namespace dm {
namespace {

/// Plan numbers against a right-hander.
struct Fields {
    int opening;
    int lowRate;
    std::array<int, 2> highRate;
};

constexpr Fields kPaceFields{0, 1, {8, 9}};
constexpr Fields kLegSpinFields{10, 10, {11, 11}};
constexpr Fields kOffSpinFields{2, 2, {3, 3}};

/// Each plan's twin for a left-hander is this many numbers on.
constexpr int kLeftHanderOffset = 4;

const Fields& FieldsFor(BowlerType type) {
    if (type == BowlerType::LegSpin) return kLegSpinFields;
    return type == BowlerType::OffSpin ? kOffSpinFields : kPaceFields;
}

int PlanForRightHander(const FieldSituation& situation) {
    const Fields& fields = FieldsFor(situation.bowlerType);
    if (IsOpeningPhase(situation.gameLenght, situation.oversCompleted)) return fields.opening;
    const float lowRate = situation.newStriker && situation.gameLenght == 1 ? 6 : 5;
    return situation.runsRequired <= lowRate ? fields.lowRate : fields.highRate.at(situation.fieldDecide);
}

} // namespace

bool IsOpeningPhase(int gameLenght, int oversCompleted) {
    if (gameLenght == 1) return false;
    return oversCompleted < (gameLenght == 20 ? 7 : 3);
}

int ChooseFieldPlan(const FieldSituation& situation) {
    return PlanForRightHander(situation) + (situation.leftHandedStriker ? kLeftHanderOffset : 0);
}

} // namespace dm
