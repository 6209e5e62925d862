/*
 * Lays out a screen with an open window between a header and a counter, and a curtain that covers
 * it on leaving. AddShowroom puts no backdrop behind its page, only ink at the foot, so what lies
 * behind the canvas can show through.
 */
#include "scenes/kit/Showroom.h"

#include "scenes/kit/Kit.h"

namespace dm::scenes {
namespace {

using namespace theme;

constexpr float kPillWidth = 330;

} // namespace

Showroom AddShowroom(ui::Canvas& canvas, std::string title, float counterHeight) {
    SceneObject& page = AddPage(canvas.Object());
    // The gradient starts half its height below the counter's top edge and ends half above it, so
    // the counter's edge lies in the middle of the fade.
    AddInkFoot(page, kMargin + counterHeight - kDuskHeight / 2);
    SceneObject& window =
        AddBox(page, "Window",
               {Stretch(kMargin), Stretch(kMargin + kHeaderHeight + kGap, kMargin + counterHeight + kGap)});
    FrameOf(window).motion = motions::FadeIn();
    SceneObject& counter =
        AddBox(page, "Counter", {Stretch(kMargin), Bottom(kMargin, counterHeight)}, Column(16));
    FrameOf(counter).motion = motions::Arrive({0, 160});

    SceneObject& header = AddBox(page, "Header", {Stretch(kMargin), Top(kMargin, kHeaderHeight)});
    FrameOf(header).motion = motions::Arrive({0, -100});
    ui::Button& back = AddIconButton(header, "Back", "back", {Left(0, kTouchSize)});
    back.cue = ui::Cue::Cancel;
    // The margins leave room for the back button on the left and the points on the right.
    AddText(header, "Title", std::move(title), kShout.Colored(kWhite).Left(),
            {Stretch(kTouchSize + kGap, kPillWidth + kGap)});
    ui::Text& points = AddPointsPill(header, {Right(0, kPillWidth), Top(6, 108)});
    points.motion = motions::Pop();
    return {back, points, window, counter};
}

void AddExitCurtain(ui::Canvas& canvas, ui::Button& button) {
    const LoadingOverlay curtain = AddLoadingOverlay(canvas.Object());
    curtain.headline.SetText("Saving...");
    curtain.ring.motion = motions::Spin(300);
    FrameOf(curtain.root).motion = motions::FadeIn();
    curtain.root.SetActive(false);
    // The curtain is built beforehand and only shown on the press. The handler keeps a Ref to the
    // root because the local struct is gone by then.
    button.OnPress([root = Ref<SceneObject>(curtain.root)] { root->SetActive(true); });
}

} // namespace dm::scenes
