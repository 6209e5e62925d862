#pragma once

#include "platform/render/Texture.h"

namespace dm {
class SceneObject;
}

namespace dm::art {

/// In the order of the cups: a globe, a two-handled cup, a crown, a plate and a star.
enum class Trophy { World, TopEight, Ladder, Series, League };

/// Stands on `object`, a metre tall, with its front towards -z.
void AddTrophy(SceneObject& object, Trophy trophy);
/// A round stand on `object`, `kPodiumHeight` tall.
void AddPodium(SceneObject& object);
inline constexpr float kPodiumHeight = 0.9F;

/// The trophy from the front: square, on a clear ground.
Texture TrophyPicture(Trophy trophy);

} // namespace dm::art
