#pragma once

#include "platform/scene/Component.h"
#include "state/PlayerAtt.h"

#include <memory>
#include <vector>

namespace dm {

struct Material;
struct BattingSkill;
struct BowlingSkill;
struct FieldingSkill;

/// The two sides of this scene's innings (tag "TeamsTag"). On waking it works out who bats and who bowls from
/// the match set-up, draws the targets, and builds both sides with their names, kits and skill numbers.
class Teams : public Component {
public:
    /// Writes the skill numbers of the side with index `t` at its own levels, for the levelling screen.
    void levelStatsCheck();

    std::shared_ptr<Material> fieldKit; ///< Authored: worn by the bowling side.
    std::shared_ptr<Material> batKit;   ///< Authored: worn by the batting side.

    std::vector<PlayerAtt> Bowlers;  ///< Six, in the order of the over plans.
    std::vector<PlayerAtt> Batters;  ///< The batting order; the first eleven take part.
    std::vector<PlayerAtt> Fielders; ///< The bowling side; one of the first seven keeps wicket.

    int bowlingTeam = 0; ///< A team number.
    int battingTeam = 0;
    int bl = 0; ///< The bowling side's index into the level arrays: its number minus one.
    int bt = 0; ///< The batting side's.
    int t = 0;  ///< The index of the side on the levelling screen.

    // Levels 0 to 5: a side's own level-ups, or what the cup demands of the computer.
    int teamBowlLevel = 0;
    int teamBatLevel = 0;
    int teamFieldLevel = 0;

    int bwlLessBoundry = 0;     ///< The bowling number, as weighed against the batting side's.
    float bwlLevel = 0;         ///< The bowling number.
    float bwlUpGLevel = 0;      ///< The bowling level-ups' bonus, 0 to 1.
    float playerBatLevelUp = 0; ///< The batting level-ups' bonus to timing.

    // A side's numbers before any level-up, for the levelling screen's bars.
    float bwlLevelBase = 0;
    float batLvlBase = 0;
    float fieldLvlBase = 0;

private:
    void Wake() override;

    void ChooseSides();
    void DressSides() const;
    void ChooseBowlingLevels();
    void ChooseBattingLevel();
    void DrawTargets() const;
    void BuildBowlingSide();
    void BuildBattingSide();
    void Apply(const BowlingSkill& skill);
    static void Apply(const FieldingSkill& skill);
    static void Apply(const BattingSkill& skill);
};

} // namespace dm
