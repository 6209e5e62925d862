/*
 * Maps a roster row's numeric codes to a skin texture and to the facial hair pieces that show,
 * with their material. `Dress` does both; the setters also work alone and in any order, since none
 * reads what another writes. The skin material and the four hair pieces must be set first, while
 * the bat carrier may be missing.
 */
#include "match/PlayerLooks.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <string>

namespace dm {
namespace {

struct BeardStyle {
    bool longBeard = false;
    bool shortBeard = false;
    bool goatie = false;
    bool mustache = false;
};

constexpr std::array<BeardStyle, 7> kBeardStyles{{
    {},
    {.shortBeard = true, .mustache = true},
    {.shortBeard = true},
    {.longBeard = true, .goatie = true},
    {.longBeard = true},
    {.goatie = true},
    {.shortBeard = true, .goatie = true},
}};

// Code 0 is clean-shaven. A negative code wraps to a huge index and so gets the lone moustache, as
// 7 and above do.
BeardStyle StyleOf(int beard) {
    const auto index = static_cast<std::size_t>(beard);
    return index < kBeardStyles.size() ? kBeardStyles[index] : BeardStyle{.mustache = true};
}

const char* SkinTone(int skinType) {
    switch (skinType) {
    case 1: return "Lite";
    case 2: return "Black";
    case 3: return "Ind";
    default: return "Med";
    }
}

// Hidden pieces get the material too, so all four need a renderer.
void ShowPiece(SceneObject& piece, bool shown, const MaterialRef& material) {
    piece.SetActive(shown);
    piece.Get<MeshRenderer>()->material = material;
}

} // namespace

void PlayerLooks::Dress(int skinType, int beard, int beardColor) {
    SetSkin(skinType);
    SetFacialHair(beard, beardColor);
}

void PlayerLooks::SetBattingHand(bool leftHanded) {
    if (batCarrier) batCarrier->SetBool("Mirror", leftHanded);
}

void PlayerLooks::SetSkin(int skinType) {
    // A keeper of skin type 3 gets "Textures/WSkinInd", a fielder of type 1 "Textures/SkinLite".
    skin->texture = Texture(std::string(isKeeper ? "Textures/WSkin" : "Textures/Skin") + SkinTone(skinType));
}

void PlayerLooks::SetFacialHair(int beard, int beardColor) {
    // The order here gives the colour codes their meaning: 0 is black, 3 is ginger.
    const std::array colors{beardBlack, beardBrown, beardLight, beardGinger};
    const auto index = static_cast<std::size_t>(beardColor);
    const MaterialRef& material = index < colors.size() ? colors[index] : beardBlack;
    const BeardStyle style = StyleOf(beard);
    ShowPiece(*longBeard, style.longBeard, material);
    ShowPiece(*shortBeard, style.shortBeard, material);
    ShowPiece(*goatie, style.goatie, material);
    ShowPiece(*mustache, style.mustache, material);
}

} // namespace dm
