/*
 * Builds the card that announces a new batsman, with a name banner over a plate of skill stars. It
 * is left inactive and its parts are handed to UIScript, which holds the card as NewBatUI.
 */
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {

void AddNewBatsmanCard(const Display& display) {
    using namespace theme;
    UIScript& script = display.script;
    SceneObject& card = AddBox(display.canvas, "NewBatsman", {Fixed(840), Bottom(kControlsBottom + 16, 270)});
    FrameOf(card).landscapePlace = {Left(kMargin, 840), Bottom(kControlsBottom, 270)};
    FrameOf(card).motion = motions::Arrive({-400, 0});

    SceneObject& plate = AddPlate(card, "Plate", skins::Slanted(), kPlate, {Stretch(0, 50), Bottom(0, 124)});
    AddText(plate, "Caption", "New batsman", kName.Sized(52).Colored(kMuted).Left(),
            {Left(48, 230), Stretch(12, 0)});
    const auto stars = AddStars(plate, "Skill", int(script.stars.size()), {Right(40, 390), Fixed(76, 6)});
    // AddStars was asked for exactly script.stars.size() stars, so the copy fills the array and
    // does not overrun it.
    std::copy(stars.begin(), stars.end(), script.stars.begin());
    // Of the card's 270, the banner takes 156 and the plate 124, so they overlap by 10.
    script.cSbatsmanUIText = AddBanner(card, "Name", "", {Stretch(12, 0), Top(0, 156)});
    script.cSbatsmanUIText->style.size = 120;

    card.SetActive(false);
    script.NewBatUI = card;
}

} // namespace dm::scenes::display
