#pragma once

#include "art/Gear.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace dm {
class AimSolver;
class Animator;
class Figure;
class HandReach;
class MeshRenderer;
class SceneObject;
} // namespace dm

namespace dm::art {

struct CricketerOptions {
    Gear gear = Gear::Fielder;
    MaterialRef kit{}; ///< The side's, from `MakeKitMaterial`. An umpire brings his own.
    MaterialRef bat{}; ///< From `MakeBatMaterial`; a batsman without one carries a plain bat.
    bool reaches = false;
    bool aims = false;
};

/// The parts of a built cricketer that components work with.
struct Cricketer {
    Ref<Animator> animator; ///< Still to be given its machine.
    Ref<Figure> figure;
    Ref<HandReach> reach; ///< Only if he `reaches`.
    Ref<AimSolver> aim;   ///< Only if he `aims`; disabled.
    MaterialRef skin;     ///< His own.

    // Children, each with a MeshRenderer. All but the bat, which only a batsman has, start inactive.
    Ref<SceneObject> bat;
    Ref<SceneObject> ballInRightHand;
    Ref<SceneObject> ballInLeftHand;
    Ref<SceneObject> longBeard;
    Ref<SceneObject> shortBeard;
    Ref<SceneObject> goatie;
    Ref<SceneObject> mustache;

    Ref<MeshRenderer> clothes;
    std::vector<Ref<MeshRenderer>> renderers; ///< All of them, for fading or hiding the whole man.
};

/// Makes `object` a cricketer 1.85 m tall, who stands on its origin and faces along its z axis.
Cricketer BuildCricketer(SceneObject& object, const CricketerOptions& options);

// The parts of a cricketer that are skinned to the rig.
Model ClothesModel(Gear gear);
Model BarePartsModel(Gear gear);
Model HeldBatModel();

/// A material for a side's clothes; set its texture to any "Textures/Kit...".
MaterialRef MakeKitMaterial();
/// A material for bats; set its texture to any "Textures/Bat...".
MaterialRef MakeBatMaterial();
/// Facial hair in one of four colours: 0 black, 1 brown, 2 light, 3 ginger.
MaterialRef MakeBeardMaterial(int beardColor);

/// Draws a bat on its own at `object`: the top hand's grip on the origin, the toe 0.8 m below, the face
/// towards +z.
MeshRenderer& BuildBat(SceneObject& object, MaterialRef material);

} // namespace dm::art
