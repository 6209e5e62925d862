/*
 * Makes the parts for choosing teams and the length of a match. Toggles are bound to the menu and
 * also stored there beside the team number or overs they stand for, so that the menu can find and
 * light the right one. The menu's lists are appended to and never cleared here.
 */
#include "scenes/menu/TeamPickers.h"

#include "art/Kits.h"
#include "state/TeamTable.h"

namespace dm::scenes {
namespace {

using namespace theme;

// The badge shrinks to fit its holder but is never drawn larger than this.
constexpr float kLargestBadge = 260;

ui::Toggle& AddTeamToggle(SceneObject& grid, int team, bool roomy) {
    const float nameHeight = roomy ? 64 : 40;
    // Applies only to narrow grids; a roomy toggle has size 50 and a name 64 high. In a grid of
    // four columns the name is 40 high, with size 33 below kFirstLeagueTeam and 36 from there on.
    const float tightSize = team < kFirstLeagueTeam ? 33 : 36;
    const std::string name(TeamByNumber(team).name);
    ui::Toggle& toggle = AddToggle(grid, name, name, {}, roomy ? 50 : tightSize);
    // A toggle has several looks as children, each with its own label. All must be moved alike, or
    // the name would jump when the toggle changes.
    for (const SceneObject* look : toggle.Object().Children())
        FrameOf(*look->FindChild("Label")).place = {Stretch(8), Bottom(kLip + 6, nameHeight)};
    SceneObject& holder =
        AddBox(toggle.Object(), "Holder", {Stretch(16), Stretch(10, kLip + 6 + nameHeight)});
    AddShrinkingImage(holder, "Badge", Sprite::FromTexture(art::TeamBadge(team)), Vec2{kLargestBadge});
    return toggle;
}

} // namespace

// Both ends are included: 3 to 8 makes six toggles. Three columns or fewer count as roomy.
SceneObject& AddTeamGrid(SceneObject& parent, std::string name, MainMenuScript& menu, Side side, int first,
                         int last, int columns) {
    const bool player = side == Side::Player;
    SceneObject& grid = AddBox(parent, std::move(name), {}, Grid(columns, 10));
    auto& group = grid.Add<ui::ToggleGroup>();
    for (int team = first; team <= last; ++team) {
        ui::Toggle& toggle = AddTeamToggle(grid, team, columns <= 3);
        toggle.OnChosen(menu, player ? &MainMenuScript::PlayerTeamSelect : &MainMenuScript::CpuTeamSelect,
                        team);
        group.Add(toggle);
        (player ? menu.playerToggles : menu.cpuToggles).push_back({team, toggle});
        // Only the all-stars team gets past this line. Its toggle is kept separately for each
        // side, but the locks of both sides go into one list.
        if (team != kAllStarsTeam) continue;
        (player ? menu.playerAllstars : menu.cpuAllstars) = toggle;
        menu.allStarsLocks.emplace_back(AddLock(toggle.Object(), {Right(8, 60), Top(8, 60)}));
    }
    return grid;
}

SceneObject& AddOversRow(SceneObject& parent, MainMenuScript& menu) {
    std::vector<std::string> labels;
    labels.reserve(std::size(MainMenuScript::kMatchLengths));
    for (const int overs : MainMenuScript::kMatchLengths) labels.push_back(std::to_string(overs));
    const auto toggles = AddSetting(parent, "Overs", "Overs a side", labels);
    // The labels were made from the same array in the same order, so toggles[i] belongs to the
    // i-th length. The index advances once in each round.
    for (std::size_t i = 0; const int overs : MainMenuScript::kMatchLengths)
        menu.oversToggles.push_back({overs, toggles[i++]->OnChosen(menu, &MainMenuScript::GameType, overs)});
    // AddSetting returns the toggles and not the row, so the row is taken as the parent's last
    // child. Nothing else may be added to the parent in between.
    return *parent.Children().back();
}

} // namespace dm::scenes
