/*
 * Composes whole screens, dialogs and overlays. AddShade blocks touches, AddBackdrop makes a shade
 * opaque, and AddPage lays a page of fixed width on top; AddScreen and AddLoadingOverlay stack the
 * last two, while AddDialog puts its page on a dimmed shade. The returned structs hold references
 * to objects in the scene, so they are of use only while those objects exist.
 */
#include "scenes/kit/Screens.h"

#include "platform/animation/PropAnimator.h"
#include "platform/device/Device.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Motions.h"

namespace dm::scenes {
namespace {

using namespace theme;

constexpr float kPageWidth = Device::kShortSide;
constexpr float kSlideSeconds = 0.32F;

/// Two faint bands across the top corner, which echo the buttons' stripes.
void AddBackdropStripes(SceneObject& backdrop) {
    // The two bands run from x 0 to 456 and from y 0 to 900, which fits the place of 460 by 900
    // below. The last literal has a delimiter of its own because `url(#fade)"` would end a plain
    // raw string.
    const Sprite stripes = Sprite::Shaped("backdrop stripes", [](Vec2) {
        return R"(<linearGradient id="fade" x1="0%" y1="0%" x2="0%" y2="100%">)"
               R"(<stop offset="0%" stop-color="#fff"/><stop offset="100%" stop-color="#fff" stop-opacity="0"/>)"
               R"svg(</linearGradient><path d="M180 0h170l-180 900h-170ZM400 0h56l-180 900h-56Z" fill="url(#fade)"/>)svg";
    });
    AddImage(backdrop, "Stripes", stripes, {Right(20, 460), Top(0, 900)}, kWhite.WithAlpha(0.05F));
}

} // namespace

SceneObject& AddShade(SceneObject& parent, std::string name, Sprite sprite, Color color) {
    SceneObject& shade = AddPlate(parent, std::move(name), std::move(sprite), color);
    shade.Add<ui::Shield>();
    return shade;
}

SceneObject& AddBackdrop(SceneObject& parent, std::string name) {
    SceneObject& backdrop = AddShade(parent, std::move(name), skins::Gradient(Color::Hex(0x142a63), kInk));
    // AddShade has just added the shield, so the lookup finds it.
    backdrop.Get<ui::Shield>()->opaque = true;
    AddBackdropStripes(backdrop);
    return backdrop;
}

SceneObject& AddPage(SceneObject& parent, float height, ui::Flow flow) {
    // Two nested boxes do the work: "Fit" carries the design size, and "Page" inside it keeps the
    // fixed width and takes the full height. The inner one is returned, so content added to it
    // shrinks along with it.
    SceneObject& fit = AddBox(parent, "Fit");
    FrameOf(fit).designSize = {kPageWidth, height};
    return AddBox(fit, "Page", Wide(kPageWidth), flow);
}

void AddInkFoot(SceneObject& page, float height) {
    // With 720 added on both sides, the 1080 of the page become 2520.
    constexpr ui::Span kEdgeToEdge = Stretch(-720); // out to the sides of the widest screen
    // The ink runs from 2 below the foot to 2 above `height`, where the gradient starts, so the
    // two overlap and no seam shows.
    AddImage(page, "Ink", {}, {kEdgeToEdge, Bottom(-2, height + 4)}, kInk);
    AddImage(page, "Dusk", skins::Gradient(kInk.WithAlpha(0), kInk),
             {kEdgeToEdge, Bottom(height, kDuskHeight)});
}

Screen AddScreen(SceneObject& parent, std::string name, std::string title) {
    SceneObject& root = AddBackdrop(parent, std::move(name));
    SceneObject& page = AddPage(root);
    const ui::Span header = Top(kMargin, kHeaderHeight);
    ui::Button& back = AddIconButton(page, "Back", "back", {Left(kMargin, kTouchSize), header});
    back.cue = ui::Cue::Cancel;
    // The title keeps the same distance from both sides, although only the left has a button, so
    // that it is centred on the page.
    ui::Text& heading = AddText(page, "Title", std::move(title), kShout.Colored(kWhite),
                                {Stretch(kMargin + kTouchSize + kGap), header});
    SceneObject& content = AddBox(
        page, "Content", {Stretch(kMargin), Stretch(2 * kMargin + kHeaderHeight, kMargin)}, Column(kGap));
    return {root, root.Add<ui::PanelGroup>(), back, heading, content};
}

PropAnimator& AddSlide(SceneObject& screen, std::string parameter, bool openValue) {
    auto& slide = screen.Add<PropAnimator>();
    slide.parameter = std::move(parameter);
    slide.onSeconds = slide.offSeconds = kSlideSeconds;
    // When open, `away` is 0 and the frame spans 0 to 1 of its parent; when closed, `away` is 1
    // and it spans 1 to 2, a full width to the right. For an `openValue` of false the amount is
    // reversed first. Each call overwrites the frame's horizontal place.
    slide.show = [&frame = FrameOf(screen), openValue](float amount) {
        // Anchors, not a shift, so that it stays off the screen whatever shape the window takes.
        const float away = 1 - motions::EaseOut(openValue ? amount : 1 - amount);
        frame.place.x = Between(away, 1 + away);
    };
    // The opposite of `openValue` is the closed state. The jump comes last, when parameter, times
    // and `show` are set.
    slide.JumpTo(!openValue);
    return slide;
}

Dialog AddDialog(SceneObject& parent, std::string name, std::string title, float contentHeight) {
    constexpr float kBannerHeight = 150;
    constexpr float kButtonsHeight = 144;
    // From the top: banner, margin, content, margin, buttons, margin, lip. The panel starts half a
    // banner down and its content another half plus a margin, so the content begins one margin
    // below the banner. Change these places and this sum together.
    const float height = kBannerHeight + contentHeight + kButtonsHeight + 3 * kMargin + kLip;
    SceneObject& root = AddShade(parent, std::move(name), {}, kInk.WithAlpha(0.8F));
    FrameOf(root).motion = motions::FadeIn();
    SceneObject& card =
        AddBox(AddPage(root, height + 2 * kMargin), "Card", {Stretch(kMargin), Fixed(height)});
    FrameOf(card).motion = motions::Pop();

    SceneObject& panel = AddPanel(card, "Panel", {Stretch(kMargin), Stretch(kBannerHeight / 2, 0)});
    SceneObject& content = AddBox(
        panel, "Content", {Stretch(48), Top(kBannerHeight / 2 + kMargin, contentHeight)}, Column(kGap));
    SceneObject& buttons =
        AddBox(panel, "Buttons", {Stretch(kMargin), Bottom(kMargin + kLip, kButtonsHeight)}, Row(kGap));
    // The banner is added after the panel because it overlaps the panel's upper edge. It is also
    // wider by kMargin on each side.
    ui::Text& heading =
        AddBanner(card, "Title", std::move(title), {Stretch(), Top(0, kBannerHeight)}, kBlueTone);
    heading.style.size = 104;
    root.SetActive(false);
    return {root, heading, content, buttons};
}

LoadingOverlay AddLoadingOverlay(SceneObject& parent) {
    SceneObject& root = AddBackdrop(parent, "Loading");
    // The five children take 300 + 168 + 8 + 72 + 100 = 648 of the 900, and the rest has to hold
    // the four gaps between them.
    SceneObject& page = AddPage(root, 900, Column(kGap, {kMargin, 0}));
    AddLogo(page, Tall(300));
    ui::Image& ring = AddImage(page, "Ring", Sprite("loading-ring"), Square(168));
    AddBox(page, "Gap", Tall(8));
    ui::Text& headline = AddText(page, "Headline", "Loading...", kHeading, Tall(72));
    // The overlay is returned active, unlike a dialog; an owner that wants it later must hide it,
    // as AddExitCurtain does.
    return {root, ring.GetFrame(), headline,
            AddText(page, "Detail", "", kCaption.Sized(36).Wrapped(), Tall(100))};
}

ui::Text& AddLogo(SceneObject& parent, Place place) {
    return AddText(parent, "Logo", "DUNMARROW", kLogo, place);
}

} // namespace dm::scenes
