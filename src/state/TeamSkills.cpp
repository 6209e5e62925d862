#include "state/TeamSkills.h"

#include <span>

namespace dm {
namespace {

// Fractions are worked out in thousandths and divided once, which gives the float nearest to the decimal.

constexpr int kNumberPerLevel = 2;
constexpr int kStrongStoppingLevel = 3; ///< From this level a side stops the ball half as well again.
constexpr int kGlanceFreeNumber = 40;   ///< A batting number above this starts to keep glances down.
constexpr int kGlancePerNumber = 10;
constexpr int kGlancePerLevel = 80;
constexpr std::array<int, kMaxTeamLevel + 1> kTimingBonus{0, 20, 34, 46, 58, 69};

constexpr BowlingSkill kAllStarsBowling{96, 1};
constexpr FieldingSkill kAllStarsFielding{92, 0.092F, 0.276F};
constexpr BattingSkill kAllStarsBatting{94, 0.94F, 5, 0.07F};

/// A value that one team has at one level in place of the rule's.
struct Quirk {
    int team;
    int level;
    int thousandths;
};

constexpr Quirk kStoppingQuirks[]{{3, 3, 246},  {5, 3, 246},  {8, 2, 242},  {10, 2, 152}, {11, 3, 246},
                                  {11, 4, 252}, {11, 5, 258}, {17, 3, 248}, {20, 3, 248}, {22, 3, 248}};
constexpr Quirk kAccelerationQuirks[]{{13, 0, 66}};
constexpr Quirk kGlanceQuirks[]{{6, 0, 260},  {6, 1, 340},  {6, 2, 420},  {6, 3, 500},
                                {21, 0, 260}, {21, 1, 340}, {21, 2, 420}, {21, 3, 500}};

float Thousandths(int count) {
    return static_cast<float>(count) / 1000;
}

float QuirkOrRule(std::span<const Quirk> quirks, int team, int level, int rule) {
    for (const Quirk& quirk : quirks) {
        if (quirk.team == team && quirk.level == level) return Thousandths(quirk.thousandths);
    }
    return Thousandths(rule);
}

} // namespace

std::optional<BowlingSkill> BowlingAt(int team, int base, int level) {
    if (team == kAllStarsTeam) return kAllStarsBowling;
    if (!IsTeamLevel(level)) return std::nullopt;
    return BowlingSkill{base + kNumberPerLevel * level, static_cast<float>(level) / kMaxTeamLevel};
}

std::optional<FieldingSkill> FieldingAt(int team, int base, int level) {
    if (team == kAllStarsTeam) return kAllStarsFielding;
    if (!IsTeamLevel(level)) return std::nullopt;
    const int number = base + kNumberPerLevel * level;
    const int stopping = number * (level >= kStrongStoppingLevel ? 3 : 2);
    return FieldingSkill{number, QuirkOrRule(kAccelerationQuirks, team, level, number),
                         QuirkOrRule(kStoppingQuirks, team, level, stopping)};
}

std::optional<BattingSkill> BattingAt(int team, int base, int level) {
    if (team == kAllStarsTeam) return kAllStarsBatting;
    if (!IsTeamLevel(level)) return std::nullopt;
    const int glance = (base - kGlanceFreeNumber) * kGlancePerNumber + kGlancePerLevel * level;
    return BattingSkill{base + kNumberPerLevel * level, QuirkOrRule(kGlanceQuirks, team, level, glance),
                        level, Thousandths(kTimingBonus.at(level))};
}

} // namespace dm
