#pragma once

namespace dm {
class TeamLevelUpScript;
}

namespace dm::scenes {

/// The scene "TeamLevel".
void BuildTeamLevelScene();

// Its two halves, which fill in the script's fields.
void BuildModelPlayer(TeamLevelUpScript& script);
void BuildLevellingScreen(TeamLevelUpScript& script);

} // namespace dm::scenes
