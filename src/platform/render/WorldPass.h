#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Shader.h"

#include <vector>

namespace dm {

/// Draws one 3D picture into the bound framebuffer, whose depth and stencil must be clear.
class WorldPass {
public:
    struct Resources {
        GpuCache& cache;
        Shaders& shaders;
        GpuMesh& scratch; ///< Holds each set of loose triangles in turn.
    };

    /// Without `culls` even what is out of sight is drawn, which readies the driver for it.
    WorldPass(Resources resources, const DrawList& list, Vec2 screenSize, bool culls);

    void Draw();

private:
    struct Placed {
        const DrawItem* item;
        const GpuMesh* mesh;
        BoundingSphere bounds;
        bool isInSight;
    };

    void DrawGround();
    void DrawShadows();
    void DrawSolids();
    void DrawOutlines();
    void DrawGlows();
    void DrawFadingFigures();

    void DrawAll(Shading shading);
    void DrawItemOnce(const DrawItem& item, const GpuMesh& mesh);
    Shader& UseShader(ShaderKind kind, const DrawItem& item);
    void SetLight(Shader& shader) const;
    bool ShadowShows(const Placed& placed) const;

    Resources resources;
    const DrawList& list;
    Vec2 screenSize;
    bool culls;
    Frustum frustum;
    std::vector<Placed> placedItems;
};

} // namespace dm
