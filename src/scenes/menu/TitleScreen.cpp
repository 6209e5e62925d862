/*
 * Sets up the title scene: a batsman at the venue with a camera on him, the logo, a holder for the
 * menu's screens and the loading overlay. The overlay goes in after the holder and carries a
 * `Curtain`, whose clock drives the holder's fade, so the screens come in when loading goes away.
 */
#include "scenes/menu/TitleScreen.h"

#include "art/Kits.h"
#include "art/Venue.h"
#include "match/PlayerLooks.h"
#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"
#include "scenes/Player.h"

namespace dm::scenes {
namespace {

using namespace theme;

constexpr Vec3 kBatsmanPlace{2, 0, 18};
constexpr int kBatsmanTeam = 2;
constexpr float kViewYaw = 5; ///< degrees; it puts the pavilion beside him instead of behind him

/// Remembers when its object went away, for what appears in its place.
class Curtain : public Component {
public:
    // Stays at 0 while the object is live, which holds a fade at its start. Unscaled time keeps it
    // running if the game's time is slowed or stopped, and the subtraction is done in double
    // before it is narrowed, to stay exact after a long run.
    float SecondsLifted() const { return IsLive() ? 0 : float(UnscaledTime() - liftedAt); }

private:
    void Disable() override { liftedAt = UnscaledTime(); }

    double liftedAt = 0;
};

void BuildBackdrop() {
    art::BuildVenue();
    SceneObject& batsman = CreateObject("Batsman").SetPosition(kBatsmanPlace).SetEuler({0, 172, 0});
    const Player player = BuildPlayer(
        batsman, {.gear = art::Gear::Batsman, .kit = art::MakeKitMaterial(), .bat = art::MakeBatMaterial()});
    player.clothes->material->texture = art::TeamKit(kBatsmanTeam);
    player.bat->Get<MeshRenderer>()->material->texture = Texture("Textures/BatGW_L4");
    player.animator->Load("title_batsman");

    SceneObject& camera = CreateObject("Camera", "MainCamera").SetEuler({0.6F, kViewYaw, 0});
    // Steps back 5.7 units from the batsman along the direction of view, so a change of `kViewYaw`
    // swings the camera around him and leaves him in the middle.
    camera.SetPosition(kBatsmanPlace + kUp * 0.72F - FromYaw(kViewYaw) * kForward * 5.7F);
    camera.Add<Camera>().fieldOfView = 50;
}

void AddLoading(SceneObject& canvas, MainMenuScript& menu) {
    SceneObject& root = AddShade(canvas, "Loading", {}, kClear);
    SceneObject& page = AddPage(root);
    AddInkFoot(page, 470);
    SceneObject& column = AddBox(page, "Status", {Stretch(kMargin), Bottom(kMargin, 560)}, Column(kGap));
    AddBanner(column, "Motto", "Swipe to bat. Swipe to bowl.", {Stretch(kGap), Fixed(140)}).style.size = 88;
    AddBox(column, "Gap", Tall(30));
    menu.loadingRing = AddImage(column, "Ring", Sprite("loading-ring"), Square(140)).GetFrame();
    menu.loadingTxt = AddText(column, "Headline", "", kHeading.Sized(60), Tall(64));
    menu.cloudTxt = AddText(column, "Detail", "", kCaption, Tall(40));
    menu.loadingImage = root;
}

} // namespace

SceneObject& BuildTitleScreen(ui::Canvas& canvas, MainMenuScript& menu) {
    BuildBackdrop();
    AddLogo(AddPage(canvas.Object()), {Stretch(kMargin), Top(170, 240)}).motion = motions::Pop();
    SceneObject& screens = AddBox(canvas.Object(), "Screens");
    AddLoading(canvas.Object(), menu);
    // The holder is active beneath the overlay from the start, so the motion ignores its own time
    // and asks the curtain. `AddLoading` must have set `loadingImage` by now. The function keeps a
    // reference to the curtain, so the overlay may be hidden but not destroyed while the screens
    // are in use.
    FrameOf(screens).motion = [&curtain = menu.loadingImage->Add<Curtain>(),
                               fade = motions::FadeIn()](float) { return fade(curtain.SecondsLifted()); };
    return screens;
}

} // namespace dm::scenes
