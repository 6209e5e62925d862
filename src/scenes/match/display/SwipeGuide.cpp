/*
 * Shows a hint, worded for batting or bowling, beside a finger that keeps swiping up. The plate
 * works out its own alpha from the state of the match, so it comes and goes without a call from
 * elsewhere.
 */
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

/// A finger that swipes up, again and again.
ui::Flourish Swiping(float seconds) {
    constexpr float kPeriodSeconds = 1.6F;
    constexpr float kTravel = 24;
    const float phase = std::fmod(seconds, kPeriodSeconds) / kPeriodSeconds;
    // The upward travel takes the first half of the period: by 0.8 s the phase is 0.5 and the
    // shift has gone from 12 to -12. The alpha climbs over the first tenth and falls over the
    // last, being 0.5 at a phase of 0.05, so the jump back to the start is not seen.
    return {.shift = {0, kTravel * (0.5F - motions::EaseOut(phase * 2))},
            .alpha = Clamp01(std::min(phase, 1 - phase) * 10)};
}

bool IsPlayed(const EventManager& referee) {
    return referee.shotMade || referee.batHit || referee.padsHit || referee.wicketDown ||
           referee.perDeliveryChecks > 0;
}

} // namespace

void AddSwipeGuide(const Display& display) {
    const bool bats = display.PlayerBats();
    const ui::Span x = display.IsBottles() ? Fixed(540) : Left(kMatchMargin, bats ? 480 : 540);
    // The bottles game hangs the guide on the canvas; otherwise it belongs to cpPanel and is shown
    // and hidden with it.
    SceneObject& guide = AddPlate(display.IsBottles() ? display.canvas : *display.script.cpPanel,
                                  "SwipeGuide", skins::Rounded(), kInk.WithAlpha(0.8F),
                                  {x, Bottom(bats ? kControlsBottom + 10 : kAboveSpeedBar, 108)});
    AddIcon(guide, "finger", {Left(20, 60), Fixed(60)}, kGoldText).motion = Swiping;
    AddText(guide, "Hint",
            bats ? "Swipe the way you want to hit\nTap the ball's path to block"
                 : "Swipe up to where it should pitch\nCurve the swipe to swing or spin",
            kCaption.Sized(27).Colored(kWhite).Left(), {Stretch(96, 16), Stretch(8)});

    // The run panel takes its place, and once the ball is played there is nothing to swipe at.
    FrameOf(guide).motion = [runPanel = display.script.RunButtons, referee = display.stage.referee](float) {
        return ui::Flourish{.alpha = runPanel->IsActive() || IsPlayed(*referee) ? 0.0F : 1.0F};
    };
    display.widgets.swipeGuide = guide;
}

} // namespace dm::scenes::display
