/*
 * Puts a side's name and badge on the screen, with points and the player's mark where the label
 * has them; a side known only by number gets a temporary row.
 */
#include "tournaments/TeamLabel.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/TeamTable.h"

namespace dm {

void TeamLabel::Show(const TeamAtt& row) const {
    name->SetText(row.name);
    badge->cell = row.teamNo;
    if (points) points->SetNumber(row.pts);
    if (playerMark) playerMark->SetActive(row.teamNo == GameManager::Instance().myTeam);
}

void TeamLabel::Show(int teamNo) const {
    Show({.name = std::string(TeamByNumber(teamNo).name), .teamNo = teamNo});
}

void FillTable(std::span<const TeamLabel> labels, const TeamList& rows) {
    // Surplus rows are left out, and surplus labels keep what they showed before.
    for (std::size_t index = 0; index < std::min(labels.size(), rows.size()); ++index)
        labels[index].Show(*rows[index]);
}

} // namespace dm
