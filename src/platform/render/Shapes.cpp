/*
 * Builds triangle meshes from points and sizes. Surface, Loft and Tube each hand Grid a function
 * that gives the position at a column and row; Grid samples it, joins the samples into triangles
 * and smooths the result. Lathe and Ellipsoid only work out rings and leave the rest to Loft.
 * Quad, Polygon and Box are flat, with normals from cross products. Points meant to meet must be
 * exactly equal, because collapsed triangles are found by comparing positions without tolerance.
 */
#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace dm::shapes {
namespace {

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Leaves out the triangles that collapse where a row shrinks to a point.
void AddIfSolid(Mesh& mesh, int a, int b, int c) {
    const auto at = [&](int index) { return mesh.vertices[static_cast<std::size_t>(index)].position; };
    if (at(a) != at(b) && at(b) != at(c) && at(c) != at(a))
        for (const int index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

// Both counts must be at least 1, or the uv fractions divide by zero.
Mesh Grid(int columns, int rows, const std::function<Vec3(int column, int row)>& point) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{Fraction(column, columns), Fraction(row, rows)};
            mesh.vertices.push_back({.position = point(column, row), .uv = uv});
        }
    }
    for (int cell = 0; cell < columns * rows; ++cell) {
        // A row has one vertex more than it has cells, so each finished row shifts the index by
        // one: with 4 columns, cell 5 is row 1, column 1, and starts at vertex 5 + 1 = 6, with 11
        // below it.
        const int topLeft = cell + cell / columns;
        const int bottomLeft = topLeft + columns + 1;
        AddIfSolid(mesh, topLeft, topLeft + 1, bottomLeft + 1);
        AddIfSolid(mesh, topLeft, bottomLeft + 1, bottomLeft);
    }
    return mesh.Smooth();
}

// Works on the size and puts the sign back, since std::pow gives NaN for a negative base with a
// fractional exponent. Tiny values become 0, as a rounding error of 1e-7 would grow to about 3e-4
// under exponent 0.5.
float SignedPower(float value, float exponent) {
    constexpr float kRoundingError = 1e-6F;
    return std::abs(value) < kRoundingError ? 0 : std::copysign(std::pow(std::abs(value), exponent), value);
}

/// A point of a pipe with the two directions across it.
struct Section {
    Vec3 centre;
    Vec3 side;
    Vec3 up;
};

/// Carries one side direction along the path, so that the pipe does not twist.
std::vector<Section> SectionsAlong(const std::vector<Vec3>& points) {
    std::vector<Section> sections;
    // A path that starts within about 26 degrees of vertical takes z instead, because the cross
    // product with a parallel up would be zero. The first two points must exist and differ.
    Vec3 up = std::abs(glm::normalize(points[1] - points[0]).y) < 0.9F ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Inner points take the direction between their two neighbours, so that a bend is shared
        // by both stretches; the ends have one neighbour only.
        const Vec3 along =
            glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        const Vec3 side = glm::normalize(glm::cross(up, along));
        up = glm::cross(along, side);
        sections.push_back({points[i], side, up});
    }
    return sections;
}

} // namespace

Mesh Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft) {
    const Vec3 normal = glm::normalize(glm::cross(bottomRight - topLeft, bottomLeft - topRight));
    Mesh mesh;
    mesh.AddQuad({topLeft, normal, {0, 0}}, {topRight, normal, {1, 0}}, {bottomRight, normal, {1, 1}},
                 {bottomLeft, normal, {0, 1}});
    return mesh;
}

Mesh Polygon(const std::vector<Vec3>& corners) {
    const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    Mesh mesh;
    for (const Vec3& corner : corners) mesh.vertices.push_back({corner, normal});
    // A fan from corner 0, which suits convex outlines only: 5 corners give 0-1-2, 0-2-3 and
    // 0-3-4.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) AddIfSolid(mesh, 0, i - 1, i);
    return mesh;
}

Mesh Box(Vec3 centre, Vec3 size) {
    const std::array<std::array<Vec3, 2>, 6> outAndUp{{{Vec3{0, 0, -1}, Vec3{0, 1, 0}},
                                                       {Vec3{0, 0, 1}, Vec3{0, 1, 0}},
                                                       {Vec3{-1, 0, 0}, Vec3{0, 1, 0}},
                                                       {Vec3{1, 0, 0}, Vec3{0, 1, 0}},
                                                       {Vec3{0, 1, 0}, Vec3{0, 0, 1}},
                                                       {Vec3{0, -1, 0}, Vec3{0, 0, -1}}}};
    const auto corner = [&](Vec3 direction) { return centre + direction * size * 0.5F; };
    Mesh mesh;
    for (const auto& [out, up] : outAndUp) {
        const Vec3 right = glm::cross(out, up);
        mesh.Add(Quad(corner(out + up - right), corner(out + up + right), corner(out - up + right),
                      corner(out - up - right)));
    }
    return mesh;
}

Mesh Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point) {
    return Grid(columns, rows,
                [&](int column, int row) { return point(Fraction(column, columns), Fraction(row, rows)); });
}

Mesh Loft(const std::vector<Ring>& rings, int sides, float squareness) {
    Mesh mesh = Grid(sides, static_cast<int>(rings.size()) - 1, [&](int side, int row) {
        const Ring& ring = rings[static_cast<std::size_t>(row)];
        // The last column wraps to angle 0, so that it lands exactly on the first and the seam has
        // no gap.
        const float angle = 2 * kPi * Fraction(side % sides, sides);
        return Vec3{ring.halfWidth * SignedPower(std::sin(angle), 2 / squareness), ring.height,
                    ring.shift - ring.halfDepth * SignedPower(std::cos(angle), 2 / squareness)};
    });
    // Grid's triangles face outward when the rows run downward, so rings listed upward come out
    // inside out.
    if (rings.front().height < rings.back().height) mesh.TurnInsideOut();
    return mesh;
}

Mesh Lathe(const std::vector<Vec2>& outline, int sides) {
    std::vector<Ring> rings;
    rings.reserve(outline.size());
    for (const Vec2& point : outline) rings.push_back({point.y, point.x, point.x});
    return Loft(rings, sides);
}

Mesh Ellipsoid(Vec3 centre, Vec3 radii, int sides, int bands) {
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * Fraction(band, bands);
        // The sine of pi is not quite 0 in floats; an exact 0 makes each pole a single point,
        // whose flat triangles AddIfSolid then drops.
        const float girth = band % bands == 0 ? 0 : std::sin(angle);
        rings.push_back({radii.y * std::cos(angle), radii.x * girth, radii.z * girth});
    }
    return Loft(rings, sides).Move(centre);
}

Mesh Tube(const std::vector<Vec3>& points, float radius, int sides) {
    const std::vector<Section> sections = SectionsAlong(points);
    const int count = static_cast<int>(sections.size());
    return Grid(sides, count + 1, [&](int side, int row) {
        // The end sections are used twice, once with radius 0 as a cap: 2 points give sections 0,
        // 0, 1, 1 with radii 0, r, r, 0.
        const Section& section = sections[static_cast<std::size_t>(std::clamp(row - 1, 0, count - 1))];
        const float angle = 2 * kPi * Fraction(side % sides, sides);
        const bool isCap = row == 0 || row > count;
        return section.centre +
               (section.up * std::cos(angle) - section.side * std::sin(angle)) * (isCap ? 0 : radius);
    });
}

} // namespace dm::shapes
