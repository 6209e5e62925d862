#pragma once

#include "scenes/kit/Kit.h"
#include "state/CupMode.h"
#include "tournaments/TeamLabel.h"

// What the cups' screens share, in the menu and between matches.
namespace dm::scenes {

Sprite TrophySprite(CupMode mode);
const theme::Tone& ToneOf(CupMode mode);

/// A trophy before slowly turning rays, as large as fits `place` up to `largest`.
ui::Image& AddTrophyPicture(SceneObject& parent, CupMode mode, Place place, float largest);

/// A line of a list, for a column: a badge and a name, after its place in the table unless that is 0.
TeamLabel AddTeamRow(SceneObject& list, std::string name, int place, float height, bool striped);
/// A large badge over a name.
TeamLabel AddTeamCrest(SceneObject& parent, std::string name, Place place = {});
/// A caption on a hollow strip, for the head of a card.
void AddCardTitle(SceneObject& card, std::string title, Color color = theme::kGoldText);

} // namespace dm::scenes
