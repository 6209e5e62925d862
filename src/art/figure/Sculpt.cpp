/*
 * Shapes, colours and skins meshes for the figure's parts. Profile is the shared curve reader,
 * used here to shade by height; the other functions take a mesh and return a changed one. Shading
 * and jointing read vertex heights, so they belong before any move or scale that would shift those
 * heights.
 */
#include "art/figure/Sculpt.h"

#include <map>

namespace dm::art {

float Profile(std::initializer_list<Vec2> points, float x) {
    // Finds the first point strictly beyond x, so the division below is never by zero, even where
    // two points share an x. At least one point is needed.
    const Vec2* next = std::ranges::upper_bound(points, x, {}, [](Vec2 point) { return point.x; });
    if (next == points.begin()) return next->y;
    const Vec2 last = *(next - 1);
    return next == points.end() ? last.y : Lerp(last.y, next->y, (x - last.x) / (next->x - last.x));
}

std::vector<Vec3> Path(int count, const std::function<Vec3(float)>& point) {
    std::vector<Vec3> points;
    points.reserve(std::size_t(count));
    // Dividing by count - 1 puts the last point exactly at 1, so `count` must be at least 2.
    for (int i = 0; i < count; ++i) points.push_back(point(float(i) / float(count - 1)));
    return points;
}

Mesh MappedByFace(const Mesh& mesh, const std::function<Vec2(Vec3, Vec3)>& uv) {
    Mesh mapped;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        std::array corners{corner(0), corner(1), corner(2)};
        const Vec3 centre = (corners[0].position + corners[1].position + corners[2].position) / 3.0F;
        for (Vertex& vertex : corners) vertex.uv = uv(vertex.position, centre);
        mapped.AddTriangle(corners[0], corners[1], corners[2]);
    }
    return mapped;
}

Mesh Shaded(Mesh mesh, std::initializer_list<Vec2> brightness) {
    for (Vertex& vertex : mesh.vertices)
        vertex.color = vertex.color.Shaded(Profile(brightness, vertex.position.y));
    return mesh;
}

Mesh Rigid(Mesh mesh, Bone bone) {
    return mesh.BindTo(int(bone));
}

Mesh Jointed(Mesh mesh, std::initializer_list<Bone> chain, std::initializer_list<float> heights,
             float blend) {
    for (Vertex& vertex : mesh.vertices) {
        const float y = vertex.position.y;
        const float* joint =
            std::ranges::min_element(heights, {}, [y](float height) { return std::abs(height - y); });
        // Joint i lies between bones i and i + 1, so the chain must hold one bone more than there
        // are heights.
        const Bone* above = chain.begin() + (joint - heights.begin());
        vertex.bones = {std::uint8_t(above[0]), std::uint8_t(above[1])};
        // The lower bone's share is 1 below the blend, a half at the joint and 0 above it.
        vertex.secondBoneWeight = 1 - glm::smoothstep(*joint - blend, *joint + blend, y);
    }
    return mesh;
}

Mesh BothSides(Mesh right) {
    Mesh left = right;
    for (Vertex& vertex : left.Scale({-1, 1, 1}).vertices)
        for (std::uint8_t& bone : vertex.bones)
            if (bone >= std::uint8_t(Bone::UpperArmR)) --bone;
    return right.Add(left);
}

Mesh Welded(const Mesh& mesh) {
    Mesh welded;
    std::map<std::array<float, 10>, std::uint32_t> known;
    for (const std::uint32_t index : mesh.indices) {
        const Vertex& v = mesh.vertices[index];
        const std::array key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y,
                             v.normal.z,   v.uv.x,       v.uv.y,       v.color.r,  float(v.bones[0])};
        const auto [entry, isNew] = known.try_emplace(key, std::uint32_t(welded.vertices.size()));
        // The index offered to the map is the next free one, so it is right only if the vertex is
        // added at once.
        if (isNew) welded.vertices.push_back(v);
        welded.indices.push_back(entry->second);
    }
    return welded;
}

} // namespace dm::art
