#pragma once

#include "platform/Platform.h"

namespace dm {

class MeshRenderer;

/// Fades the figure on its object while he would fill the picture or hide the ball.
class SeeThrough : public Component {
public:
    std::vector<Ref<MeshRenderer>> renderers;
    /// Replaces the rough test of whether he hides the ball, for a figure who knows better.
    std::function<bool()> isInTheWay;

private:
    void BeforeDraw() override;

    float WantedAlpha(Vec3 eye, float distance) const;
    bool HidesBall(Vec3 eye) const;

    float alpha = 1;
    double lastDrawn = 0;
};

} // namespace dm
