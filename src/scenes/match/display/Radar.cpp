#include "fielding/FieldPlans.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {

void AddRadar(const Display& display) {
    std::vector<Sprite> plans;
    plans.reserve(kFieldPlanCount);
    for (int plan = 0; plan < kFieldPlanCount; ++plan) plans.push_back(emblems::FieldMap(plan));

    ui::Image& radar = AddImage(display.canvas, "Radar", Sprite::Atlas("field maps", std::move(plans)));
    // The map lies as the player sees the ground, and a bowler looks from the other end.
    radar.GetFrame().rotation = display.PlayerBats() ? 0 : 180;
    radar.Object().Add<ui::Button>().OnPress(display.script, &UIScript::scaleRadar).cue = ui::Cue::SubPress;
    display.script.radar = display.widgets.radar = radar;
}

} // namespace dm::scenes::display
