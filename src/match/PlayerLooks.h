#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace dm {

class Animator;

/// Gives a figure the skin and facial hair of a roster row. It sits on the figure's object.
class PlayerLooks : public Component {
public:
    MaterialRef skin;
    bool isKeeper = false; ///< A keeper's skin textures include his gloves.
    Ref<SceneObject> longBeard;
    Ref<SceneObject> shortBeard;
    Ref<SceneObject> goatie;
    Ref<SceneObject> mustache;
    MaterialRef beardBlack;
    MaterialRef beardBrown;
    MaterialRef beardLight;
    MaterialRef beardGinger;
    Ref<Animator> batCarrier; ///< Of a batsman who plays no strokes; those who do mirror themselves.

    /// Takes the codes of PlayerAtt. Any number is accepted: the rest read as medium skin, a moustache,
    /// black.
    void Dress(int skinType, int beard, int beardColor);
    void SetBattingHand(bool leftHanded);
    void SetSkin(int skinType);
    void SetFacialHair(int beard, int beardColor);
};

} // namespace dm
