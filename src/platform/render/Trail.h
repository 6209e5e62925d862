#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

#include <vector>

namespace dm {

/// A ribbon that follows its object, thinning and fading with age.
class Trail : public Drawable {
public:
    /// Every trail starts with a material of its own, whose `tint` colours it.
    MaterialRef material = MakeMaterial({.shading = Shading::Blended});
    float seconds = 0.25F; ///< How long a point of the path stays.
    float width = 0.07F;   ///< Metres, at the head.
    float leastShare = 0;  ///< Of the picture's height: it widens so as never to look thinner.
    float opacity = 0.6F;  ///< At the head.

    /// Forgets the path, so that a jump leaves no streak.
    void Clear() { path.clear(); }

    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    void LateUpdate() override;
    void Disable() override { Clear(); }

    std::vector<Point> path; ///< Oldest first.
};

} // namespace dm
