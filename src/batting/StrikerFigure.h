#pragma once

#include "platform/Platform.h"
#include "platform/animation/PoseAdjuster.h"
#include "platform/animation/Rig.h"

namespace dm {

class AimSolver;
class Camera;
class Figure;
class Marker;
class MeshRenderer;
class ShotAnimationsAll;

/// The player's batsman as he is drawn. In play he is only a bat and pads: this stands a whole figure beside
/// them, aims its strokes, and lets the player see through it where it would hide something that he needs.
class StrikerFigure : public PoseAdjuster {
public:
    Ref<ShotAnimationsAll> bat;
    Ref<Camera> camera;
    Ref<Figure> figure; ///< Draws after this component.
    Ref<AimSolver> aim;
    std::vector<Ref<MeshRenderer>> renderers;

    /// Stands him at ease once he has played the ball, and hangs his head when he is out.
    void Adjust(Pose& pose) override;
    /// Whether he hides the ball, the pitch marker or the bowler's hand, or has only just stopped.
    bool ShouldFade() const;

private:
    void Enable() override;
    void Start() override;
    void BeforeDraw() override;

    void Relax(float elapsed);
    void WatchForDismissal();
    void BlendIn(Pose& pose, const char* clip, float seconds, float amount) const;
    bool IsInTheWay() const;
    bool Hides(const Skeleton& skeleton, Vec3 point) const;

    Ref<Marker> pitchMarker;
    Ref<SceneObject> bowler;
    float ease = 0;     ///< From 0, as his animator has him, to 1, at ease.
    bool isOut = false; ///< Until the next delivery; the referee forgets sooner.
    double lastDrawn = 0;
    double lastInTheWay = -1;
    double lastNotOut = 0;
};

} // namespace dm
