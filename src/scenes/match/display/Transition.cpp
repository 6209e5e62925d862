#include "platform/animation/PropAnimator.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;

constexpr float kSeconds = 1;
/// How far the wipe's leaning ends reach beyond the screen, in screen widths.
constexpr float kOverhang = 0.6F;

/// In screen widths from the middle: it rushes in, lingers while the cameras change, and rushes on.
float Offset(float amount) {
    const float fromMiddle = 2 * amount - 1;
    return (1 + kOverhang) * fromMiddle * fromMiddle * fromMiddle;
}

/// A band that leans by a fixed share of its width, so that a small picture can be stretched to any screen.
Sprite Band() {
    return Sprite::FromTexture(Texture("transition band", [] {
        return Bitmap::FromSvg(R"(<svg width="1056" height="480">
<path d="M96 0H1056L960 480H0Z" fill="#ffc531"/><path d="M120 0H1032L936 480H24Z" fill="#1f62d8"/>
<path d="M176 0H976L880 480H80Z" fill="#0b1733"/></svg>)");
    }));
}

PropAnimator& AddCrossing(SceneObject& object, const char* parameter, ui::Span atRest) {
    auto& animator = object.Add<PropAnimator>();
    animator.parameter = parameter;
    animator.onSeconds = kSeconds;
    animator.offSeconds = 0;
    animator.show = [&frame = FrameOf(object), atRest](float amount) {
        frame.place.x = Between(atRest.startAnchor + Offset(amount), atRest.endAnchor + Offset(amount));
    };
    animator.JumpTo(false);
    return animator;
}

} // namespace

void AddTransition(const Display& display) {
    EventManager& referee = *display.stage.referee;
    SceneObject& panel = AddBox(display.canvas, "Transition");
    referee.TransAnimComp = AddCrossing(AddPlate(panel, "Wipe", Band(), kWhite), "ColorTrans",
                                        Between(-kOverhang, 1 + kOverhang));

    SceneObject& logo = AddBox(panel, "LogoHolder");
    AddLogo(logo, {Fixed(900), Fixed(260)}).style.outlineColor = kBlueTone.lip;
    referee.LogoAnimComp = AddCrossing(logo, "LogoTrans", Stretch());

    panel.SetActive(false);
    referee.TransPanel = panel;
}

} // namespace dm::scenes::display
