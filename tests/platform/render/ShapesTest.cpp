/*
 * Checks that the triangles and normals of generated solids point outwards, for plain shapes and
 * for scaled and faceted ones.
 */
#include "platform/render/Shapes.h"

#include <gtest/gtest.h>

namespace dm::test {
namespace {

TEST(ShapesTest, SolidsFaceOutwardInBothWindingAndNormals) {
    // Scaling by -1 turns triangles inside out unless their winding is reversed as well, hence the
    // mirrored box.
    const std::vector<std::pair<const char*, Mesh>> solids{
        {"box", shapes::Box({}, {1, 2, 3})},
        {"mirrored box", shapes::Box({}, {1, 2, 3}).Scale({-1, 1, 1})},
        {"ellipsoid", shapes::Ellipsoid({}, {1, 2, 1})},
        {"faceted ellipsoid", shapes::Ellipsoid({}, {1, 2, 1}).Facet()},
        {"rising loft", shapes::Loft({{-1, 0, 0}, {0, 1, 2}, {1, 0, 0}}, 8, 2.5F)},
        {"upright tube", shapes::Tube({{0, -1, 0}, {0, 1, 0}}, 0.3F)},
        {"level tube", shapes::Tube({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 0.3F)},
    };
    for (const auto& [name, mesh] : solids) {
        SCOPED_TRACE(name);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
            // The test takes a corner's position as its outward direction, so a solid added here
            // has to surround the origin. Being strict, the check also refuses triangles without
            // area.
            ASSERT_GT(glm::dot(glm::cross(b - a.position, c - a.position), a.position), 0);
            ASSERT_GT(glm::dot(a.normal, a.position), 0);
        }
    }
}

} // namespace
} // namespace dm::test
