#pragma once

#include <functional>

namespace dm {
class Marker;
class MeshRenderer;
class ParticleEmitter;
class SceneObject;
class Trail;
struct Mesh;
} // namespace dm

// The looks of the things on the field. Each call only makes `object` visible; none adds a collider.
namespace dm::art {

/// The white ball, drawn larger than life and outlined so that it is never lost.
MeshRenderer& AddBall(SceneObject& object);
Trail& AddBallTrail(SceneObject& object);
/// Picks the ball out against the crowd.
void AddBallHalo(SceneObject& object);
Marker& AddBallShadow(SceneObject& object);

/// Three stumps and two bails on the ground under `object`. The result poses them from standing (0) to
/// broken (1) with the bails flying away from the middle of the pitch; it looks right over
/// `kStumpsFallSeconds`.
std::function<void(float broken)> AddStumps(SceneObject& object);
inline constexpr float kStumpsFallSeconds = 0.9F;

/// The same standing, in one piece.
Mesh MakeWicket();

/// A ring 1 m across at scale 1, blue until its colour is changed.
Marker& AddPitchMarker(SceneObject& object);
/// A target 0.5 m wide and 1 m long at scale 1, white until its colour is changed.
Marker& AddPlanMarker(SceneObject& object);

/// Makes the boards round the ground flash while `object` is active.
void AddBoundaryLights(SceneObject& object);
/// A jet of fire from the ground at `object`, out at first. The result runs it through one burst, from 0
/// to 1; over `kFlameSeconds` it has burnt out before the bowler runs in again.
std::function<void(float spent)> AddFlame(SceneObject& object);
inline constexpr float kFlameSeconds = 1.7F;

/// Centred on `object`: 0.3 m tall and 0.08 m across.
MeshRenderer& AddBottle(SceneObject& object);
/// Centred on `object`: 1.6 x 0.4 x 0.2 m.
MeshRenderer& AddBottleStand(SceneObject& object);
/// A practice net 3.6 m wide standing on `object`, open towards +z.
void AddNet(SceneObject& object);

} // namespace dm::art
