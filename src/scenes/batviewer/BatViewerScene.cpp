/*
 * Builds the bat shop: a bat on a turntable before a painted wall, and a screen with a card, a
 * price, buttons and page dots. The builders share one BatViewer, store in it the objects, texts
 * and buttons that it works with, and bind its methods to the buttons. The pages for bats and for
 * bowling plans use the same window and card, so their parts overlap and the order in which they
 * are added matters.
 */
#include "scenes/batviewer/BatViewerScene.h"

#include "art/Bats.h"
#include "art/Cricketer.h"
#include "menus/BatViewer.h"
#include "platform/animation/PropAnimator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Showroom.h"
#include "scenes/menu/TipPictures.h"
#include "state/UnlockScript.h"
#include "tournaments/TrophyViewer.h"

namespace dm::scenes {
namespace {

using namespace theme;

constexpr float kCardHeight = 200;
constexpr float kPriceHeight = 84;
constexpr float kDotsHeight = 44;
// Four rows and three gaps of 16: 200 + 84 + 44 + 48 make 376, to which the button's height is
// added. A change to the counter's rows must be made here too.
constexpr float kCounterHeight = kCardHeight + kPriceHeight + kButtonHeight + kDotsHeight + 3 * 16;

constexpr Vec3 kTurntablePlace{0, 1, 0};
constexpr float kBatMiddle = 0.37F; ///< Metres from the grip.
constexpr float kDegreesPerPixel = 0.6F;

constexpr float kFlameSeconds = 1.2F;
constexpr float kFlamesPerSecond = 190;

/// A spotlit wall, painted before the 3D picture.
void BuildBackdrop() {
    ui::Canvas& canvas = AddCanvas("Studio");
    canvas.paintOrder = -1;
    SceneObject& wall = AddPlate(canvas.Object(), "Wall", skins::Gradient(kBlueTone.bottom, kInk), kWhite);
    AddImage(wall, "Rays", Sprite("rays"), {Fixed(1700), At(0.39F, 1700)}, kWhite.WithAlpha(0.3F)).motion =
        motions::Spin(4);
}

void BuildTurntable(BatViewer& shop) {
    SceneObject& turntable = CreateObject("Turntable").SetPosition(kTurntablePlace).SetEuler({0, 200, 0});
    SceneObject& mount = turntable.AddChild("Mount").SetLocalEuler({0, 0, 16});
    // The bat's origin is at its grip, so raising it by this much puts its middle at the mount's
    // origin, and it turns about its middle. The lean of 16 degrees belongs to the mount and goes
    // round with the turntable.
    shop.bat = mount.AddChild("Bat").SetLocalPosition(kUp * kBatMiddle);
    shop.batMaterial = art::MakeBatMaterial();
    art::BuildBat(*shop.bat, shop.batMaterial).outline = 5;

    auto& viewer = turntable.Add<TrophyViewer>();
    viewer.Trophys = turntable;
    viewer.rotationRate = kDegreesPerPixel;

    // Aimed under the bat, which lifts it clear of the controls.
    SceneObject& camera =
        CreateObject("Camera", "MainCamera").SetPosition(kTurntablePlace + Vec3{0, 0, -2.9F});
    camera.LookAt(kTurntablePlace - kUp * 0.175F).Add<Camera>().fieldOfView = 30;
}

ParticleEmitter& BuildFire() {
    // Stands 0.2 nearer to the camera than the bat, so the flames rise in front of it. A tongue
    // lives half a second and at 0.8 a second climbs about 0.4. The rate is left to AddFlame.
    auto& fire =
        CreateObject("Fire").SetPosition(kTurntablePlace + Vec3{0, -0.2F, -0.2F}).Add<ParticleEmitter>();
    fire.texture = Texture("Textures/FlameTongue");
    fire.lifetime = 0.5F;
    fire.area = {0.3F, 0.5F, 0.05F};
    fire.velocity = {0, 0.8F, 0};
    fire.scatter = {0.15F, 0.3F, 0};
    fire.size = {0.13F, 0.28F};
    fire.growth = 0.5F;
    fire.colors = {kWhite, Color::Hex(0xffe9a8)};
    fire.endTint = {1, 0.25F, 0.1F, 0};
    return fire;
}

/// The fire is at its height when the new level takes the old one's place, a third of the way through.
void AddFlame(ui::Canvas& canvas, BatViewer& shop) {
    shop.TransPanel =
        AddShade(canvas.Object(), "Flame", skins::Gradient(kGold.WithAlpha(0), kRedTone.bottom));
    auto& flame = shop.Object().Add<PropAnimator>();
    flame.parameter = "FlameTrans";
    flame.onSeconds = kFlameSeconds;
    flame.offSeconds = 0;
    // The lambda holds plain references, so the image and the fire must last as long as the
    // animator.
    flame.show = [&glare = *shop.TransPanel->Get<ui::Image>(), &fire = BuildFire()](float amount) {
        // New flames stop at the halfway mark, and the last ones then burn out over their half
        // second of life.
        fire.rate = amount > 0 && amount < 0.5F ? kFlamesPerSecond : 0;
        // Both ramps reach 1 at a third, where the glare peaks at 0.45; at a sixth and at two
        // thirds it is half that, 0.225, and at 0 and 1 it is gone.
        glare.SetAlpha(0.45F * std::min(amount * 3, (1 - amount) * 1.5F));
    };
    shop.TransAnimComp = flame;
    shop.source = shop.Object().Add<SoundSource>();
}

void ChooseLogos(BatViewer& shop) {
    int brand = 0;
    // The place in this list is the brand's number: plainImage takes logo 0 and rapImage logo 6,
    // so a new brand in the middle would shift those after it.
    for (Sprite* logo : {&shop.plainImage, &shop.gmImage, &shop.bosImage, &shop.abImage, &shop.bsImage,
                         &shop.wkImage, &shop.rapImage})
        *logo = Sprite::FromTexture(art::BatLogo(brand++));
}

/// A caption over a large number, at the right of the card.
ui::Text& AddCount(SceneObject& holder, std::string name, std::string caption) {
    SceneObject& well = AddWell(holder, name + "Well", {Right(20, 160), Stretch(20)});
    AddText(well, "Caption", std::move(caption), kCaption, {Stretch(), Top(10, 40)});
    ui::Text& number = AddText(well, std::move(name), "", kHeading.Sized(110).Colored(kGoldText),
                               {Stretch(10), Stretch(50, 10)});
    // SetText restarts the motion only when the words differ, so setting the same number again
    // does not make it pop.
    number.motion = motions::Pop();
    return number;
}

constexpr Place kCardEmblem{Left(20, 160), Fixed(160)};
// Clears the emblem on the left, 20 + 160 and a gap of 24, and as much on the right for the well
// of AddCount.
constexpr ui::Span kCardWords = Stretch(204, 204);

ui::Text& AddCardTitle(SceneObject& holder, std::string name) {
    ui::Text& title =
        AddText(holder, std::move(name), "", kHeading.Sized(88).Left(), {kCardWords, Top(24, 84)});
    title.motion = motions::Arrive({60, 0});
    return title;
}

void AddBatPage(SceneObject& window, SceneObject& card, BatViewer& shop) {
    ui::Image& logo = AddImage(card, "Logo", {}, kCardEmblem);
    logo.motion = motions::Pop();
    shop.BrandUIImage = logo.Object();
    shop.brandName = AddCardTitle(card, "Brand");

    SceneObject& level = AddBox(card, "BatLevel");
    shop.batLevelGO = level;
    shop.batLevelText = AddCount(level, "Level", "Level");
    AddText(level, "Caption", "Shot power", kCaption.Left(), {kCardWords, Bottom(32, 44)});
    shop.levelBar = AddBar(level, "Power", kGold, Stretch(384, 204), Bottom(40, 28));
    shop.levelBar->maximum = UnlockScript::kMaxBatLevel;

    SceneObject& hint = AddBox(window, "Hint", {Right(0, 220), Bottom(0, 56)}, Row(8));
    AddIcon(hint, "finger", Square(44), kMuted);
    AddText(hint, "Words", "Drag to turn", kCaption.Left());
    FrameOf(hint).motion = motions::GiveWayTo({shop.plan});
}

void AddPlansPage(SceneObject& window, SceneObject& card, BatViewer& shop) {
    SceneObject& panel = AddPanel(window, "Plans", {Stretch(), Fixed(980)}, Column(kGap, {kMargin, kMargin}));
    FrameOf(panel).motion = motions::Pop();
    shop.plan = panel;
    tips::DrawPlans(tips::AddPictureBox(panel));
    AddText(panel, "Words",
            "Tap PLAN while you bowl to see the ball that the batsman plays worst, and where to pitch it.",
            kSentence, Tall(150));

    // Has the same place in the card as the brand's title, so only one of the two should show
    // words at a time.
    shop.bowlingPlansText = AddCardTitle(card, "PlansTitle");
    SceneObject& stock = AddBox(card, "PlanStock");
    AddImage(stock, "Emblem", skins::Badge("plan", kBlueTone), kCardEmblem);
    AddText(stock, "Caption", "Each is good for one ball", kCaption.Left(), {kCardWords, Bottom(32, 44)});
    shop.planNumbersText = AddCount(stock, "PlanCount", "Owned");
    shop.planStock = stock;
}

void AddControls(SceneObject& counter, BatViewer& shop) {
    SceneObject& row = AddBox(counter, "Controls", Tall(kButtonHeight), Row(kGap));
    shop.prevButton = AddIconButton(row, "Previous", "back", Wide(kButtonHeight), kBlueTone)
                          .OnPress(shop, &BatViewer::PrevBat);
    SceneObject& socket = AddBox(row, "Offer");
    AddImage(socket, "Socket", skins::Rounded(), {}, kPanel.WithAlpha(0.6F));
    // Lies under the Buy button, a later sibling, so these words come into view when the button's
    // object is hidden.
    shop.noOfferText = AddText(socket, "NoOffer", "", kBody.Colored(kMuted), Inset(kGap));
    ui::Button& buy = AddButton(socket, "Buy", {.label = "Upgrade", .tone = kGoldTone, .size = 100})
                          .OnPress(shop, &BatViewer::UpgradeBat);
    shop.unlockButton = buy.Object();
    shop.upgradeButtonText = LabelOf(buy);
    shop.nextButton =
        AddIconButton(row, "Next", "next", Wide(kButtonHeight), kBlueTone).OnPress(shop, &BatViewer::NextBat);
    shop.prevButton->cue = shop.nextButton->cue = ui::Cue::Swish;
}

void BuildShopScreen(BatViewer& shop) {
    ui::Canvas& canvas = AddCanvas("BatShop");
    AddMenuSounds(canvas);
    const Showroom room = AddShowroom(canvas, "Bat shop", kCounterHeight);
    room.back.OnPress(shop, &BatViewer::StartMainMenu);
    shop.awesomePoints = room.points;

    SceneObject& card =
        AddPlate(room.counter, "Card", skins::Rounded(kPanelRadius), kPanel, Tall(kCardHeight));
    // Comes before the bat page, whose hint gives way to the plans panel and so needs shop.plan to
    // be set.
    AddPlansPage(room.window, card, shop);
    AddBatPage(room.window, card, shop);
    shop.pointsRequired =
        AddText(room.counter, "Price", "", kBody.Sized(44).Colored(kGoldText), Tall(kPriceHeight));
    AddControls(room.counter, shop);
    // Pages count from 0 and the plans page is the last, so its index plus one is the number of
    // dots.
    shop.pageMarker = AddPageDots(room.counter, BatViewer::kPlansPage + 1, Fixed(kDotsHeight));

    // Added after the showroom, so that the glare lies over the controls as well; the curtain
    // comes later still, to cover both.
    AddFlame(canvas, shop);
    AddExitCurtain(canvas, room.back);
}

} // namespace

void BuildBatViewerScene() {
    auto& shop = CreateObject("BatViewer").Add<BatViewer>();
    ChooseLogos(shop);
    BuildBackdrop();
    BuildTurntable(shop);
    BuildShopScreen(shop);
}

} // namespace dm::scenes
