/*
 * Draws the items and loose triangles of a list in a fixed order of passes. The constructor finds
 * each item's mesh and bounds and decides once whether it is in sight; the passes then pick from
 * that result by shading. Each pass sets the GL blend, depth and stencil state it needs and partly
 * relies on what earlier ones left, so their order matters: shadows come before the solids and so
 * darken only the ground, and fading figures blend over everything else.
 */
#include "platform/render/WorldPass.h"

#include <glm/matrix.hpp>

namespace dm {
namespace {

using Surface = ShaderKind::Surface;

/// Where the picture is more metres high than this, figures are small and blobs are shadow enough. Several
/// lights shorten it, since each draws the caster again.
constexpr float kWidestSpanWithShadows = 38;
constexpr Color kInk = Color::Hex(0x0b1733);

/// A skinned mesh may be anywhere that its figure's limbs reach.
constexpr BoundingSphere kPosedBounds{{0, 1, 0}, 2.2F};

bool IsFading(const Material& material) {
    return material.shading == Shading::Figure && material.tint.a < 1;
}

Surface SurfaceOf(Shading shading) {
    if (shading == Shading::Figure) return Surface::Lit;
    return shading == Shading::Grass ? Surface::Grass : Surface::Unlit;
}

/// Slides every point along the light onto the plane y = 0.
Mat4 Flattening(Vec3 towardsLight) {
    Mat4 flatten{1};
    // Column 1 says where y goes: a light towards (1, 2, 0) moves the point (3, 4, 0) to x = 3 - 4
    // * 0.5 = 1 and y = 0. The light's y must not be 0, as it divides.
    flatten[1] = {-towardsLight.x / towardsLight.y, 0, -towardsLight.z / towardsLight.y, 0};
    return flatten;
}

void Blend(GLenum source, GLenum destination) {
    glEnable(GL_BLEND);
    glBlendFunc(source, destination);
}

void BlendOver() {
    Blend(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

// Keeps pointers into the list and the cache, so the items and meshes must stay in place until
// Draw is done.
WorldPass::WorldPass(Resources resources, const DrawList& list, Vec2 screenSize, bool culls)
    : resources(resources), list(list), screenSize(screenSize), culls(culls),
      frustum(list.viewpoint.worldToClip) {
    for (const DrawItem& item : list.items) {
        const GpuMesh& mesh = resources.cache.Load(item.model);
        const BoundingSphere bounds =
            (item.bones.empty() ? mesh.Bounds() : kPosedBounds).Transformed(item.transform);
        placedItems.push_back({&item, &mesh, bounds, !culls || frustum.Touches(bounds)});
    }
}

void WorldPass::Draw() {
    DrawGround();
    DrawShadows();
    DrawSolids();
    DrawOutlines();
    DrawGlows();
    DrawFadingFigures();
}

/// The ground and what lies on it are painted in order with no depth test, so that nothing flickers.
void WorldPass::DrawGround() {
    // With the test off GL writes no depth either, so the ground cannot hide what is drawn later.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawAll(Shading::Sky);
    DrawAll(Shading::Grass);
    BlendOver();
    DrawAll(Shading::Decal);
}

/// The stencil lets each light darken a pixel only once, however many triangles fall on it.
void WorldPass::DrawShadows() {
    Blend(GL_DST_COLOR, GL_ZERO);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    GLint lightNumber = 0;
    for (const Vec3& towardsLight : list.lighting.shadowLights) {
        // A pixel passes until it holds this light's number, so the next light can darken it again
        // without a clear in between. Numbers start at 1 because the cleared stencil holds 0.
        glStencilFunc(GL_NOTEQUAL, ++lightNumber, 0xff);
        for (const Placed& placed : placedItems) {
            if (!ShadowShows(placed)) continue;
            Shader& shader = UseShader({Surface::Flat}, *placed.item);
            // Has to follow UseShader, which sets the plain matrix.
            shader.Set("worldToClip", list.viewpoint.worldToClip * Flattening(towardsLight));
            shader.Set("tint", list.lighting.shadow);
            placed.mesh->Draw();
        }
    }
    glDisable(GL_STENCIL_TEST);
}

// Does not ask isInSight, since a caster outside the picture may still throw its shadow into it.
bool WorldPass::ShadowShows(const Placed& placed) const {
    if (!placed.item->castsShadow) return false;
    const BoundingSphere& caster = placed.bounds;
    const auto lights = static_cast<float>(list.lighting.shadowLights.size());
    // With 4 lights the limit is 38 / 2 = 19 metres.
    const bool looksLarge = list.viewpoint.SpanAt(caster.centre) < kWidestSpanWithShadows / std::sqrt(lights);
    return !culls || (looksLarge && frustum.Touches({Flat(caster.centre), caster.radius + caster.centre.y}));
}

void WorldPass::DrawSolids() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Equal depth must pass, or the second round of DrawFadingFigures would fail against the depth
    // that its first round wrote.
    glDepthFunc(GL_LEQUAL);
    DrawAll(Shading::Figure);
    DrawAll(Shading::Baked);
}

void WorldPass::DrawOutlines() {
    // Leaves only the far side of the widened shape, which shows as a rim round the figure in
    // front of it.
    glCullFace(GL_FRONT);
    for (const Placed& placed : placedItems) {
        if (!placed.isInSight || placed.item->outline <= 0) continue;
        Shader& shader = UseShader({Surface::Outline}, *placed.item);
        shader.Set("tint", kInk);
        // Clip space is 2 units across, hence the factor: an outline of 3 on a screen 1200 high
        // becomes 0.005.
        shader.Set("outlineWidth", 2 * placed.item->outline / screenSize);
        placed.mesh->Draw();
    }
    glCullFace(GL_BACK);
}

void WorldPass::DrawGlows() {
    // Solids still hide the glows, but glows write no depth and so do not cut one another off.
    glDepthMask(GL_FALSE);
    BlendOver();
    DrawAll(Shading::Blended);
    Blend(GL_ONE, GL_ONE);
    DrawAll(Shading::Additive);
    // DrawFadingFigures has to write depth again.
    glDepthMask(GL_TRUE);
}

/// Their depth goes in first, so that only the nearest surface shows and not the limbs behind it.
void WorldPass::DrawFadingFigures() {
    BlendOver();
    for (const GLboolean paints : {GLboolean{GL_FALSE}, GLboolean{GL_TRUE}}) {
        glColorMask(paints, paints, paints, paints);
        for (const Placed& placed : placedItems) {
            const Material& material = placed.item->material;
            // A figure with alpha 0 would show nothing, yet its depth would hide fading figures
            // behind it.
            if (placed.isInSight && IsFading(material) && material.tint.a > 0)
                DrawItemOnce(*placed.item, *placed.mesh);
        }
    }
}

void WorldPass::DrawAll(Shading shading) {
    for (const Placed& placed : placedItems) {
        const Material& material = placed.item->material;
        if (placed.isInSight && material.shading == shading && !IsFading(material))
            DrawItemOnce(*placed.item, *placed.mesh);
    }
    for (const LooseTriangles& triangles : list.loose) {
        if (triangles.material.shading != shading) continue;
        // Each upload takes the place of the last, so a set is drawn before the next one comes.
        resources.scratch.Upload(triangles.mesh, GL_STREAM_DRAW);
        DrawItemOnce({.material = triangles.material}, resources.scratch);
    }
}

void WorldPass::DrawItemOnce(const DrawItem& item, const GpuMesh& mesh) {
    const Material& material = item.material;
    const bool isTextured = resources.cache.Bind(material.texture, material.sampling);
    Shader& shader = UseShader({SurfaceOf(material.shading), isTextured}, item);
    shader.Set("tint", material.tint);
    shader.Set("tiling", material.tiling);
    if (material.shading == Shading::Figure) SetLight(shader);
    if (material.shading == Shading::Grass) {
        shader.Set("firstStripes", material.stripes[0]);
        shader.Set("secondStripes", material.stripes[1]);
    }
    mesh.Draw();
}

Shader& WorldPass::UseShader(ShaderKind kind, const DrawItem& item) {
    kind.skinned = !item.bones.empty();
    Shader& shader = resources.shaders.Use(kind);
    shader.Set("worldToClip", list.viewpoint.worldToClip);
    shader.Set("modelToWorld", item.transform);
    shader.Set("bones", item.bones);
    SetCapability(GL_CULL_FACE, !item.material.twoSided);
    // A mirroring transform, such as a scale of -1 along x, turns clockwise triangles
    // anticlockwise, so the front face changes with it.
    const bool isMirrored = glm::determinant(glm::mat3{item.transform}) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    return shader;
}

void WorldPass::SetLight(Shader& shader) const {
    shader.Set("eye", list.viewpoint.position);
    shader.Set("towardsSun", Normalized(list.lighting.towardsSun));
    shader.Set("sunLight", list.lighting.sun);
    shader.Set("skyLight", list.lighting.sky);
    shader.Set("groundLight", list.lighting.ground);
    shader.Set("rimLight", list.lighting.rim);
}

} // namespace dm
