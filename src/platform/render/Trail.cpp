/*
 * Records where its object has been and draws the path as a ribbon turned towards the viewpoint.
 * LateUpdate ages the points, drops the old and adds the present position; Draw joins the points
 * with quads.
 */
#include "platform/render/Trail.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void Trail::LateUpdate() {
    const float elapsed = FrameTime();
    for (Point& point : path) point.age += elapsed;
    std::erase_if(path, [this](const Point& point) { return point.age >= seconds; });
    const Vec3 here = Object().Position();
    // An object at rest adds no points, so its ribbon ages away.
    if (path.empty() || path.back().position != here) path.push_back({here, 0});
}

void Trail::Draw(DrawList& list) {
    if (path.size() < 2) return;
    Mesh& mesh = list.Loose(material->shading, material->texture);
    std::array<Vertex, 2> previous;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = path[std::min(i + 1, path.size() - 1)].position - path[i > 0 ? i - 1 : 0].position;
        const Vec3 centre = path[i].position;
        // Runs from 1 at the head towards 0: with 0.25 seconds, an age of 0.1 gives 0.6, which
        // scales both width and opacity.
        const float youth = 1 - path[i].age / seconds;
        const float wide = std::max(width, leastShare * list.viewpoint.SpanAt(centre));
        const Vec3 side =
            Normalized(glm::cross(along, centre - list.viewpoint.position)) * (wide * youth / 2);
        const Color color = material->tint * kWhite.WithAlpha(opacity * youth);
        const std::array edge{Vertex{.position = centre - side, .uv = {0, youth}, .color = color},
                              Vertex{.position = centre + side, .uv = {1, youth}, .color = color}};
        if (i > 0) mesh.AddQuad(previous[0], previous[1], edge[1], edge[0]);
        previous = edge;
    }
}

} // namespace dm
