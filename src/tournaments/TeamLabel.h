#pragma once

#include "platform/scene/Ref.h"
#include "state/TeamAtt.h"

#include <span>

namespace dm {

class SceneObject;
namespace ui {
class Image;
class Text;
} // namespace ui

/// Where a cup's screen names a side: a row of a table, or a place in a bracket.
struct TeamLabel {
    Ref<ui::Text> name;
    Ref<ui::Image> badge;        ///< Its cell is the team's number; cell 0 stands for a side still unknown.
    Ref<ui::Text> points;        ///< Only in a table that has them.
    Ref<SceneObject> playerMark; ///< Active for the player's side.

    void Show(const TeamAtt& row) const;
    /// A side that has no row, under its own name.
    void Show(int teamNo) const;
};

/// Shows row i in label i.
void FillTable(std::span<const TeamLabel> labels, const TeamList& rows);

} // namespace dm
