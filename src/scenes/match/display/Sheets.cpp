/*
 * Builds two pieces that panels share: the score sheet's list and a team's badge.
 */
#include "art/Kits.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {

// The list gets one child for each row, in index order. Callers may index its children by row, so
// add nothing else to it here.
SceneObject& AddScoreSheet(SceneObject& parent, ScoreSheet& sheet) {
    SceneObject& list = AddBox(parent, "ScoreSheet", {}, Column(0, {0, 0}, ui::Align::Start));
    for (std::size_t index = 0; index < ScoreSheet::kRows; ++index) {
        const ListRow row = AddListRow(list, int(index));
        sheet.names[index] = row.label;
        sheet.scores[index] = row.value;
    }
    return list;
}

void AddTeamBadge(SceneObject& parent, int teamNumber, Place place) {
    AddImage(parent, "Badge", Sprite::FromTexture(art::TeamBadge(teamNumber)), place);
}

} // namespace dm::scenes::display
