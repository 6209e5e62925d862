#include "bowling/AiPlacement.h"

#include "batting/Interval.h"
#include "platform/device/Log.h"
#include "platform/scene/Random.h"

#include <span>
#include <vector>

namespace dm {
namespace {

using namespace intervals;

constexpr FieldReading kFields[] = {
    {{50, 50, 40, 40, 5}, 2.8F, 6.3F},  // FieldPaceAR
    {{60, 50, 35, 40, 50}},             // FieldPaceBR
    {{50, 65, 30, 60, 30}, 2.2F, 4.7F}, // FieldSpinOAR
    {{50, 50, 50, 65, 50}},             // FieldSpinOBR
    {{5, 40, 40, 50, 50}, 2.8F, 6.3F},  // FieldPaceAL
    {{45, 40, 35, 50, 60}},             // FieldPaceBL
    {{30, 60, 30, 65, 40}, 2.2F, 4.7F}, // FieldSpinOAL
    {{50, 65, 50, 50, 50}},             // FieldSpinOBL
    {{35, 40, 35, 50, 50}},             // FieldBoundryAR
    {{30, 50, 40, 40, 50}},             // FieldBoundryBR
    {{25, 50, 40, 50, 25}, 2.2F, 4.7F}, // FieldSpinLAR
    {{50, 50, 35, 50, 40}},             // FieldSpinLBR
    {{50, 50, 35, 40, 35}},             // FieldBoundryAL
    {{50, 40, 40, 50, 30}},             // FieldBoundryBL
    {{25, 50, 40, 50, 25}, 2.2F, 4.5F}, // FieldSpinLAL
    {{40, 50, 35, 50, 50}},             // FieldSpinLBL
};

constexpr float kFinestDegrees = 170;
constexpr float kStraightestFlickDegrees = 55; // a left-hander's, from middle stump

/// A range of directions, weighted by a share of one zone's weight.
struct Option {
    float ZoneWeights::*zone;
    float fromDegrees;
    float toDegrees;
    float share = 1;

    float Weight(const ZoneWeights& zones) const { return share * zones.*zone; }

    /// A range that ends at one of the batsman's limits is not carried past it.
    float Limit(float angle) const {
        if (toDegrees == kFinestDegrees) return std::min(angle, toDegrees);
        const bool floored = fromDegrees == -kFinestDegrees || fromDegrees == kStraightestFlickDegrees;
        return floored ? std::max(angle, fromDegrees) : angle;
    }
};

/// The options for balls that pitch on one line.
struct LineRule {
    Interval x;
    std::vector<Option> options;
};

constexpr auto A = &ZoneWeights::ZoneA;
constexpr auto B = &ZoneWeights::ZoneB;
constexpr auto C = &ZoneWeights::ZoneC;
constexpr auto D = &ZoneWeights::ZoneD;
constexpr auto E = &ZoneWeights::ZoneE;

// clang-format off
const std::vector<LineRule> kAngleChoice = {
    {AtLeast(0.9),            {{E, 110, 150, 0.5F}, {D, 60, 120}}},
    {Open(0.65, 0.9),         {{C, -25, 45, 0.5F}, {D, 45, 110}, {E, 110, 170}}},
    {ClosedOpen(0.35, 0.65),  {{C, -35, 45}, {D, 45, 110}, {E, 110, 170}}},
    {Open(0.08, 0.35),        {{C, -45, 45}, {D, 45, 110}, {E, 110, 170}}},
    {OpenClosed(-0.04, 0.08), {{D, 110, 140, 0.5F}, {B, -55, 30}, {C, -120, -45}}},
    {OpenClosed(-0.2, -0.04), {{C, -55, -10, 0.5F}, {B, -110, -45}, {A, -170, -110}}},
    {OpenClosed(-0.4, -0.2),  {{B, -110, -45, 0.7F}, {A, -170, -110}}},
    {kAny,                    {{A, -170, -110}}},
};

const std::vector<LineRule> kAngleChoiceLefty = {
    {AtMost(-0.9),            {{A, -150, -110, 0.5F}, {B, -120, -60}}},
    {Open(-0.9, -0.65),       {{C, -45, 35, 0.5F}, {B, -110, -45}, {A, -170, -110}}},
    {Open(-0.65, -0.08),      {{C, -45, 55}, {B, -110, -45}, {A, -170, -110}}},
    {ClosedOpen(-0.08, 0.04), {{D, 55, 150}, {B, -55, -20, 0.7F}, {C, -20, 55}}},
    {ClosedOpen(0.04, 0.2),   {{C, 10, 55, 0.5F}, {D, 45, 115}, {E, 110, 170}}},
    {ClosedOpen(0.2, 0.4),    {{D, 45, 110}, {E, 110, 170}}},
    {kAny,                    {{E, 110, 170}}},
};

// A short ball is played like any other, but on these lines.
const std::vector<LineRule> kShortAngleChoice = {
    {ClosedOpen(0.35, 0.65),  {{C, -35, 45, 0.7F}, {D, 45, 110}, {E, 110, 170, 0.6F}}},
    {Open(0.08, 0.35),        {{C, -45, 45}, {B, -120, -45}, {E, 110, 170, 0.8F}}},
    {OpenClosed(-0.04, 0.08), {{D, 110, 140, 0.3F}, {B, -55, 30}, {C, -120, -45}}},
    {OpenClosed(-0.2, -0.04), {{C, -55, -10, 0.3F}, {B, -110, -45}, {A, -170, -110}}},
};

const std::vector<LineRule> kShortAngleChoiceLefty = {
    {Open(-0.35, -0.08),      {{C, -45, 55, 0.7F}, {D, 45, 120}, {A, -170, -110, 0.8F}}},
    {ClosedOpen(-0.08, 0.04), {{E, 130, 170}, {C, -45, 45, 0.3F}, {D, 45, 130}}},
    {ClosedOpen(0.04, 0.2),   {{C, 10, 55, 0.3F}, {D, 45, 110}, {E, 110, 170}}},
};
// clang-format on

const LineRule* RuleFor(const std::vector<LineRule>& rules, float x) {
    const auto rule = std::ranges::find_if(rules, [x](const LineRule& each) { return each.x.Contains(x); });
    return rule == rules.end() ? nullptr : &*rule;
}

const LineRule& UsualRule(bool leftHanded, float x) {
    return *RuleFor(leftHanded ? kAngleChoiceLefty : kAngleChoice, x);
}

const LineRule& AngleChoice(bool leftHanded, float x) {
    Log(leftHanded ? "AngleChoiceLefty" : "AngleChoice");
    return UsualRule(leftHanded, x);
}

const LineRule& ShortAngleChoice(bool leftHanded, float x) {
    Log(leftHanded ? "ShortAngleChoiceLefty" : "ShortAngleChoice");
    const LineRule* rule = RuleFor(leftHanded ? kShortAngleChoiceLefty : kShortAngleChoice, x);
    return rule != nullptr ? *rule : UsualRule(leftHanded, x);
}

const Option& DrawOption(std::span<const Option> options, const ZoneWeights& zones) {
    if (options.size() == 1) return options.front();
    float total = 0;
    for (const Option& option : options) total += option.Weight(zones);
    float roll = RandomFloat(1, total);
    for (const Option& option : options) {
        roll -= option.Weight(zones);
        if (roll <= 0) return option;
    }
    return options.back();
}

} // namespace

const FieldReading* ReadField(int fieldSetting) {
    return fieldSetting >= 0 && fieldSetting < std::ssize(kFields) ? &kFields[fieldSetting] : nullptr;
}

float DrawShotDirection(const ZoneWeights& zones, bool leftHanded, bool shortBall, float x,
                        float bowledAngle) {
    const LineRule& rule = shortBall ? ShortAngleChoice(leftHanded, x) : AngleChoice(leftHanded, x);
    const Option& option = DrawOption(rule.options, zones);
    return option.Limit(RandomFloat(option.fromDegrees, option.toDegrees) + bowledAngle);
}

} // namespace dm
