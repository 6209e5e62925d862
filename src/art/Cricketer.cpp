/*
 * Assembles a cricketer from child objects under one scene object and hands back references to the
 * parts. BuildCricketer drives a short-lived Builder: the animation components come first, since
 * skinned parts take their bones from the figure and held balls are attached to it. Body, bat,
 * balls and facial hair follow, each recorded in one list of renderers. The free functions supply
 * the models and default materials, and can also be used without building a whole cricketer.
 */
#include "art/Cricketer.h"

#include "art/Art.h"
#include "art/Bats.h"
#include "art/figure/Body.h"
#include "art/figure/Head.h"
#include "art/figure/Sculpt.h"
#include "platform/animation/AimSolver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Figure.h"
#include "platform/animation/HandReach.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/SceneObject.h"

#include <fmt/core.h>

namespace dm::art {
namespace {

// Smaller than the ball in play, whose radius is 0.05.
constexpr float kHeldBallRadius = 0.042F;
constexpr std::array<std::uint32_t, 4> kBeardColors{0x1e1918, 0x56361f, 0xbf9552, 0xb8521f};

// Registers the art before it names a texture, so that callers need not do so; repeated calls cost
// only a flag test.
MaterialRef Textured(const char* path) {
    RegisterArt();
    return MakeMaterial({.texture = Texture(path)});
}

/// Adds the parts to one cricketer.
struct Builder {
    SceneObject& object;
    Cricketer& cricketer;

    // Each part passes through here, including those that are switched off afterwards, so the
    // renderers list also holds the inactive balls and beards.
    MeshRenderer& AddPart(const char* name, Model model, MaterialRef material) {
        auto& renderer = object.AddChild(name).Add<MeshRenderer>(std::move(model), std::move(material));
        cricketer.renderers.push_back(renderer);
        return renderer;
    }

    // Needs the figure that AddAnimation creates, because the part takes its bones from there.
    MeshRenderer& AddSkinnedPart(const char* name, Model model, MaterialRef material, bool castsShadow) {
        MeshRenderer& renderer = AddPart(name, std::move(model), std::move(material));
        renderer.bones = cricketer.figure->bones;
        renderer.castsShadow = castsShadow;
        return renderer;
    }

    void AddAnimation(const CricketerOptions& options) {
        cricketer.animator = object.Add<Animator>();
        cricketer.figure = object.Add<Figure>();
        cricketer.figure->animator = cricketer.animator;
        cricketer.figure->hasBat = options.gear == Gear::Batsman;
        // When both are asked for, the reach stands before the aim in the figure's list of
        // adjusters.
        if (options.reaches) {
            cricketer.reach = object.Add<HandReach>();
            cricketer.figure->adjusters.push_back(cricketer.reach);
        }
        if (options.aims) {
            cricketer.aim = object.Add<AimSolver>();
            // Starts switched off, so aiming has no effect until someone enables it.
            cricketer.aim->SetEnabled(false);
            cricketer.figure->adjusters.push_back(cricketer.aim);
        }
    }

    void AddBody(Gear gear, MaterialRef kit) {
        // The WSkin textures colour the glove swatches orange, while the plain ones repeat the
        // skin colour there. Either way he starts with the Lite tone.
        cricketer.skin = Textured(gear == Gear::Keeper ? "Textures/WSkinLite" : "Textures/SkinLite");
        AddSkinnedPart("Skin", BarePartsModel(gear), cricketer.skin, true);
        cricketer.clothes = AddSkinnedPart("Clothes", ClothesModel(gear), std::move(kit), true);
        cricketer.clothes->blobs = {{BindPosition(Bone::Pelvis), int(Bone::Pelvis), 0.5F, 0.3F},
                                    {{-0.09F, 0, 0.06F}, int(Bone::FootL), 0.22F, 0.3F},
                                    {{0.09F, 0, 0.06F}, int(Bone::FootR), 0.22F, 0.3F}};
    }

    SceneObject& AddBat(MaterialRef material) {
        return AddSkinnedPart("HeldBat", HeldBatModel(), std::move(material), true).Object();
    }

    // Starts in colour 1, brown, and hidden. The piece is captured by value because the model's
    // maker may run after this call has returned.
    SceneObject& AddBeard(const char* name, BeardPiece piece) {
        SceneObject& beard =
            AddSkinnedPart(name, {name, [piece] { return MakeBeard(piece); }}, MakeBeardMaterial(1), false)
                .Object();
        beard.SetActive(false);
        return beard;
    }

    // Attached to a hand bone instead of being skinned, so it goes without the figure's bones.
    // Both hands use the same model name, as the shape is the same.
    SceneObject& AddBall(const char* name, std::size_t side) {
        const Model model{"HeldBall", [] { return shapes::Ellipsoid(Vec3{0}, Vec3{kHeldBallRadius}); }};
        SceneObject& ball = AddPart(name, model, MakeMaterial()).Object();
        cricketer.figure->Attach(ball, OnSide(Bone::HandL, side), HoldOffset(side) * Vec3{1.9F, 1.2F, 1});
        ball.SetActive(false);
        return ball;
    }
};

} // namespace

Cricketer BuildCricketer(SceneObject& object, const CricketerOptions& options) {
    Cricketer cricketer;
    // The builder writes into this local through a reference, so it must not outlive the function.
    Builder builder{object, cricketer};
    builder.AddAnimation(options);
    // An umpire's kit is fixed and options.kit is ignored; others fall back to the default when
    // none is given.
    if (options.gear == Gear::Umpire)
        builder.AddBody(options.gear, Textured("Textures/KitUmpire"));
    else
        builder.AddBody(options.gear, options.kit ? options.kit : MakeKitMaterial());
    // For other gear the bat reference stays empty, so test it before use.
    if (options.gear == Gear::Batsman)
        cricketer.bat = builder.AddBat(options.bat ? options.bat : MakeBatMaterial());
    cricketer.ballInRightHand = builder.AddBall("BallInRightHand", kRightSide);
    cricketer.ballInLeftHand = builder.AddBall("BallInLeftHand", kLeftSide);
    cricketer.longBeard = builder.AddBeard("LongBeard", BeardPiece::Long);
    cricketer.shortBeard = builder.AddBeard("ShortBeard", BeardPiece::Short);
    cricketer.goatie = builder.AddBeard("Goatee", BeardPiece::Goatee);
    cricketer.mustache = builder.AddBeard("Moustache", BeardPiece::Moustache);
    // AddBeard has just hidden the moustache; this shows it again for an umpire, who alone has
    // facial hair from the start.
    cricketer.mustache->SetActive(options.gear == Gear::Umpire);
    return cricketer;
}

// The gear's number is part of the name, so differently shaped clothes get different names:
// Clothes0 for a batsman, Clothes3 for a keeper.
Model ClothesModel(Gear gear) {
    return {fmt::format("Clothes{}", int(gear)), [gear] { return MakeClothes(gear); }};
}

Model BarePartsModel(Gear gear) {
    return {fmt::format("BareParts{}", int(gear)), [gear] { return MakeBareParts(gear); }};
}

Model HeldBatModel() {
    // The whole mesh is bound to the one bat bone, so it moves without bending.
    return {"HeldBat", [] { return Rigid(MakeBat(), Bone::Bat); }};
}

MaterialRef MakeKitMaterial() {
    return Textured("Textures/KitIndia");
}

MaterialRef MakeBatMaterial() {
    return Textured("Textures/BatPlain");
}

MaterialRef MakeBeardMaterial(int beardColor) {
    // Only 0 to 3 are valid; at() throws std::out_of_range for anything else.
    return MakeMaterial({.tint = Color::Hex(kBeardColors.at(std::size_t(beardColor)))});
}

// Puts the renderer on the object itself, not on a child, and gives it no bones.
MeshRenderer& BuildBat(SceneObject& object, MaterialRef material) {
    return object.Add<MeshRenderer>(Model{"Bat", MakeBat}, std::move(material));
}

} // namespace dm::art
