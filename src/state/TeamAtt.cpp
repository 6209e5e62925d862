/*
 * Ranks tournament rows and sorts lists of them by that ranking.
 */
#include "state/TeamAtt.h"

#include "state/GameManager.h"

#include <algorithm>

namespace dm {

int TeamAtt::CompareTo(const TeamAtt* other) const {
    if (!other) return 1;
    if (GameManager::Instance().cupMode == CupMode::RuleThemAll) return teamRank - other->teamRank;
    return pts - other->pts;
}

TeamList Standings(TeamList rows) {
    // Sorts the parameter's own copy, so the caller's list keeps its order. Points of 4, 6 and 6
    // come out as 6, 6, 4.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(b.get()) > 0; });
    return rows;
}

} // namespace dm
