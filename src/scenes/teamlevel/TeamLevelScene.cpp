#include "scenes/teamlevel/TeamLevelScene.h"

#include "art/Venue.h"
#include "menus/TeamLevelUpScript.h"
#include "platform/scene/Camera.h"
#include "state/Teams.h"

namespace dm::scenes {

void BuildTeamLevelScene() {
    CreateObject("Teams", "TeamsTag").Add<Teams>();
    auto& script = CreateObject("TeamLevelUp").Add<TeamLevelUpScript>();
    script.grass = art::BuildVenue().grass;
    BuildModelPlayer(script);
    BuildLevellingScreen(script);

    // It looks down, which lifts the model player clear of the controls.
    SceneObject& camera = CreateObject("Camera", "MainCamera");
    camera.SetPosition(script.stage->Position() + Vec3{0, -0.15F, -6.1F}).SetEuler({3.2F, 0, 0});
    camera.Add<Camera>().fieldOfView = 50;
}

} // namespace dm::scenes
