/*
 * Builds the model player with his bat, ball and level-up effects, and gives the script the
 * materials, renderers and animators by which it changes him. The effects hang on a separate stage
 * object at the middle of his body, so the stage must exist before the flash is added. The scene's
 * camera is placed relative to that stage too, so it can only be set up after this has run.
 */
#include "match/PlayerLooks.h"
#include "menus/TeamLevelUpScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Figure.h"
#include "platform/animation/PropAnimator.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Shapes.h"
#include "scenes/Player.h"
#include "scenes/kit/Motions.h"
#include "scenes/kit/Theme.h"
#include "scenes/teamlevel/TeamLevelScene.h"

namespace dm::scenes {
namespace {

/// On the outfield, far enough from the stands to have sky behind his head.
constexpr Vec3 kStandingPlace{-11, 0, -16};
// The stage's units are those in which his feet are 0.615 under its origin and his raised hand as far above.
constexpr float kStageScale = 1.65F;
// 0.615 * 1.65 is about 1.01, so the stage's origin floats that far above the ground and his feet
// come out at height 0.
constexpr float kStageHeight = 0.615F * kStageScale;

constexpr float kFlashSeconds = 2;
constexpr float kSparkSeconds = 1.5F;

/// Sparks that rise round him, along the copy's forward axis.
void BuildSparks(SceneObject& object) {
    auto& sparks = object.Add<ParticleEmitter>();
    sparks.texture = Texture("ui/star-lit");
    sparks.lifetime = kSparkSeconds;
    sparks.area = {1.3F, 0.1F, 1};
    // The direction is read once, here, so the object must already be turned the right way.
    // Scatter aside, a spark travels 1.3 * 1.5 + 0.5 * 0.5 * 1.5 * 1.5, about 2.5 units, in its
    // life.
    sparks.velocity = object.Forward() * 1.3F;
    sparks.scatter = {0.2F, 1, 0.2F};
    sparks.acceleration = object.Forward() * 0.5F;
    sparks.size = Vec2{0.13F};
    sparks.growth = 0.5F;
    sparks.spin = 240;
    // All the sparks start together, so the object can go after one spark's lifetime without
    // cutting any short.
    sparks.Emit(48);
    object.DestroyAfter(kSparkSeconds);
}

/// A burst of rays behind his hand, which flares and then slowly dies.
void AddFlash(TeamLevelUpScript& script) {
    script.fXSprite = script.stage->AddChild("Flash");
    const Model card{"FlashCard", [] {
                         return shapes::Quad({-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0});
                     }};
    // The camera looks along the forward axis, so the rays lie behind the stage's centre and the
    // glow in front of it.
    SceneObject& rays = script.fXSprite->AddChild("Rays").SetLocalPosition(kForward * 0.12F);
    SceneObject& glow = script.fXSprite->AddChild("Glow").SetLocalPosition(kForward * -0.2F);
    // Two materials, because the lights fade at different rates and the tint belongs to the
    // material.
    const MaterialRef rayLight = MakeMaterial({Shading::Additive, Texture("ui/rays")});
    const MaterialRef glowLight = MakeMaterial({Shading::Additive, SoftSpot()});
    rays.Add<MeshRenderer>(card, rayLight);
    glow.Add<MeshRenderer>(card, glowLight);

    auto& flash = script.stage->Add<PropAnimator>();
    flash.parameter = "Smashed";
    flash.onSeconds = kFlashSeconds;
    flash.offSeconds = 0;
    // The rays and the glow are scene objects under the stage, so the references outlast this
    // function. The material handles are local variables and have to be copied.
    flash.show = [&rays, &glow, rayLight, glowLight](float amount) {
        rays.SetLocalScale(Vec3{0.2F + 0.45F * motions::EaseOut(amount * 5)})
            .SetLocalEuler({0, 0, 70 * amount});
        // Full strength up to an amount of 0.25, then down to nothing at 0.5. The glow is quicker
        // and is gone at 0.2.
        rayLight->tint = theme::kGoldText.WithAlpha(Clamp01(2 - 4 * amount));
        glow.SetLocalScale(Vec3{0.4F});
        glowLight->tint = kWhite.WithAlpha(Clamp01(1 - 5 * amount));
    };
    script.fXAnimComp = flash;
}

} // namespace

void BuildModelPlayer(TeamLevelUpScript& script) {
    SceneObject& object = CreateObject("ModelPlayer").SetPosition(kStandingPlace).SetEuler({0, 180, 0});
    // Made before the player, who wears it: the script recolours his kit through this shared
    // handle.
    script.kitMaterial = art::MakeKitMaterial();
    const Player player = BuildPlayer(object, {.kit = script.kitMaterial});
    player.animator->Load("stand_in");
    script.AnimComp = player.animator;
    script.looks = player.looks;
    script.skinMaterial = player.skin;
    script.flatMaterial = MakeMaterial({.tint = theme::kInk});
    script.skinRender = object.FindChild("Skin")->Get<MeshRenderer>();
    script.clothesRender = player.clothes;
    // The order fixes the indices in `facialHair`: long beard, short beard, goatie, mustache.
    for (const auto& piece : {player.longBeard, player.shortBeard, player.goatie, player.mustache})
        script.facialHair.push_back(piece->Get<MeshRenderer>());

    script.ball = player.ballInLeftHand;
    script.ball->Get<MeshRenderer>()->outline = 3; // or it is lost in the flash
    script.bat = object.AddChild("Bat");
    art::BuildBat(*script.bat, MakeMaterial({.texture = Texture("Textures/BatGW_L4")})).castsShadow = true;
    player.figure->Attach(*script.bat, Bone::Bat);

    // Not a child of the player, who is turned by 180 degrees: the stage keeps the world's axes,
    // on which the flash's offsets rely.
    script.stage = CreateObject("Stage")
                       .SetPosition(kStandingPlace + kUp * kStageHeight)
                       .SetLocalScale(Vec3{kStageScale});
    // Only a name and a builder are stored here; no sparks are emitted yet.
    script.fx = {"LevelUpSparks", BuildSparks};
    AddFlash(script);
}

} // namespace dm::scenes
