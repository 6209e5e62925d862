/*
 * Builds the celebration of a won cup, half in the world and half on the canvas. The podium's
 * place is derived from the camera, and the dimming veil, the trophies and the confetti are all
 * placed relative to it. A trophy for every cup is made and left inactive, with a reference in the
 * script for showing the right one. The panel over them is built for one cup, the current mode in
 * GameManager, so that mode must be set before the scene is built.
 */
#include "art/Trophies.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Scene.h"
#include "scenes/cups/BetweenPanels.h"
#include "state/GameManager.h"
#include "tournaments/CupRewards.h"
#include "tournaments/CupTables.h"
#include "tournaments/TrophyViewer.h"

#include <fmt/format.h>

namespace dm::scenes::between {
namespace {

using namespace theme;
using Script = BetweenMatchesScript;

constexpr float kPodiumDistance = 2.55F; ///< Metres from the camera.
// At 0.4 a drag of 450 pixels turns the trophy by 180 degrees.
constexpr float kDegreesPerPixel = 0.4F;

/// A cloud of paper for each layer, one above the other, so that a single burst keeps falling for a while.
void AddConfetti(Script& script, Vec3 podium) {
    constexpr int kLayers = 30;
    for (int layer = 0; layer < kLayers; ++layer) {
        // The layers start from 2 to 6.64 above the podium (2 + 0.16 * 29). Falling at about 0.5 a
        // second, the highest arrives roughly nine seconds after the lowest. The step of 0.16 is
        // well below the area's height of 0.6, so the layers overlap and fall without visible
        // bands.
        const Vec3 start = podium + kUp * (2 + 0.16F * float(layer));
        auto& paper = CreateObject("Confetti").SetPosition(start).Add<ParticleEmitter>();
        paper.lifetime = 20;
        paper.area = {1.7F, 0.6F, 1.5F};
        paper.velocity = {0, -0.5F, 0};
        paper.scatter = {0.04F, 0.1F, 0.02F};
        paper.size = {0.028F, 0.046F};
        paper.spin = 260;
        paper.flutter = true;
        paper.colors = {kGold,        kGoldText,     kWhite,         kBlueTone.top,
                        kRedTone.top, kTealTone.top, kPurpleTone.top};
        paper.endTint = kWhite;
        paper.acceleration = {0, -0.01F, 0};
        script.confettiParticles.emplace_back(paper);
    }
}

/// Dims the ground behind the podium, and gives the trophy a brighter light than the night's.
void AddSpotlight(Vec3 podium) {
    // Corners relative to the spotlight object: four to either side, and from one below the ground
    // to six above it. The object stands one step beyond the podium, so the veil darkens the venue
    // but not the trophy in front of it.
    const auto veil = [] { return shapes::Quad({-4, 6, 0}, {4, 6, 0}, {4, -1, 0}, {-4, -1, 0}); };
    SceneObject& spotlight = CreateObject("Spotlight").SetPosition(podium + kForward);
    spotlight.Add<MeshRenderer>(Model("Veil", veil),
                                MakeMaterial({.shading = Shading::Blended, .tint = kInk.WithAlpha(0.45F)}));
    spotlight.Add<SceneLighting>();
}

void AddTrophies(Script& script, Vec3 podium) {
    SceneObject& turntable = CreateObject("Trophys").SetPosition(podium);
    // One index picks the script's field here, the title from kCupModes and the model from
    // art::Trophy, so the three must keep the same order. A cup added to one has to be added at
    // the same position in the others.
    const std::array stands{&script.WCup, &script.TCup, &script.RCup, &script.SCup, &script.ACup};
    for (std::size_t index = 0; index < stands.size(); ++index) {
        SceneObject& cup = turntable.AddChild(cups::TitleOf(kCupModes.at(index)));
        art::AddPodium(cup);
        art::AddTrophy(cup.AddChild("Trophy").SetLocalPosition(kUp * art::kPodiumHeight), art::Trophy(index));
        cup.SetActive(false);
        *stands[index] = cup;
    }
    // The viewer turns the shared parent, so the turn applies to whichever cup is active and there
    // is no need to tell it which.
    auto& viewer = turntable.Add<TrophyViewer>();
    viewer.Trophys = turntable;
    viewer.rotationRate = kDegreesPerPixel;
}

// Returns the figure and not the well, so that a caller may pass an empty figure and fill it in
// later, as is done for the redos.
ui::Text& AddPrize(SceneObject& row, const std::string& name, Sprite emblem, std::string figure,
                   std::string caption) {
    SceneObject& well = AddPanel(row, name + "Prize");
    AddImage(well, "Emblem", std::move(emblem), {Left(28, 104), Fixed(104)});
    AddText(well, "Caption", std::move(caption), kCaption.Left(), {Stretch(152, 16), Fixed(40, 38)});
    return AddText(well, name, std::move(figure), kName.Sized(76).Colored(kGoldText).Left(),
                   {Stretch(152, 20), Fixed(76, -20)});
}

void AddPrizes(SceneObject& row, Script& script, CupMode mode) {
    constexpr std::array kUnlocks{std::pair{"Arena at night", "moon"},
                                  std::pair{"SSV Garden at night", "moon"},
                                  std::pair{"The All-Stars", "star"}};
    script.redos = AddPrize(row, "Redos", skins::Badge("redo", kTealTone), "", "Team level redos");
    // A cup pays points or unlocks something, never both here. The unlocks are indexed by cup mode
    // and there are three of them, so a mode from 3 upwards must have points: at() would throw for
    // it. Mode 1 without points, for example, shows "SSV Garden at night".
    if (const int points = cups::PrizeOf(mode).points; points > 0) {
        AddPrize(row, "Points", Sprite("coin"), fmt::format("+{}", points), "Awesome points");
    } else {
        const auto [what, icon] = kUnlocks.at(std::size_t(mode));
        AddPrize(row, "Unlock", skins::Badge(icon, kPurpleTone), what, "Unlocked");
    }
}

void AddTrophyPanel(SceneObject& canvas, Script& script) {
    const CupMode mode = GameManager::Instance().cupMode;
    SceneObject& panel = AddBox(canvas, "TrophyPanel");
    AddImage(panel, "Shade", skins::Gradient(kInk.WithAlpha(0), kInk), {Stretch(), Between(0.66F, 0.86F)});
    // Starts one unit higher than the end of the shade, so that rounding cannot open a bright seam
    // between the two.
    AddImage(panel, "Floor", {}, {Stretch(), {0.86F, 1, -1}}, kInk);

    SceneObject& page = AddPage(panel, 1920, Column(kGap, {kMargin, kMargin}));
    AddBox(page, "Gap", Tall(140));
    ui::Text& headline = AddBanner(page, "Headline", "Champions", Tall(172));
    // The banner function returns the words; their parent is the coloured band. Moving the band
    // makes both pop together.
    FrameOf(*headline.Object().Parent()).motion = motions::Pop();
    AddText(page, "Cup", cups::TitleOf(mode), kShout.Sized(88).Colored(kWhite), Tall(96));
    // An empty box that takes the height left over by the rest of the column, and so keeps the
    // middle clear for the trophy behind the canvas.
    AddBox(page, "View");
    SceneObject& hint = AddPlate(page, "Hint", skins::Pill(56), kPlate, {Fixed(420), Fixed(56)});
    AddText(hint, "Words", "Drag to turn the trophy", kCaption.Colored(kWhite));
    AddPrizes(AddBox(page, "Prizes", Tall(160), Row(kGap)), script, mode);
    AddMainButton(page, "Continue", "Continue", {Fixed(720), Fixed(kButtonHeight)})
        .OnPress(script, &Script::StartLoadMainMenu);
    panel.SetActive(false);
    script.TrophyPanel = panel;
}

} // namespace

void AddCeremony(SceneObject& canvas, Script& script, const SceneObject& camera) {
    // On the ground, straight ahead along z: with the camera at z = -9 the podium stands at -6.45.
    const Vec3 podium{camera.Position().x, 0, camera.Position().z + kPodiumDistance};
    AddSpotlight(podium);
    AddTrophies(script, podium);
    AddConfetti(script, podium);
    AddTrophyPanel(canvas, script);
}

} // namespace dm::scenes::between
