/*
 * Models the head, hair and beards as small meshes laid on one table of skull rings. OnSkull turns
 * an angle and a height into a point on that skull, and eyes, brows, mouth, hair and beards take
 * their places from it, so they follow when the rings change. Pieces are built life-sized in the
 * bind pose, joined, and passed once through OnHead, which enlarges them and ties them to the head
 * bone.
 */
#include "art/figure/Head.h"

#include "art/figure/Sculpt.h"
#include "platform/render/Shapes.h"

namespace dm::art {
namespace {

// Above 2 this swells an ellipse towards a rectangle. The skull's Loft and OnSkull must share the
// value, or the features leave the skin.
constexpr float kSquareness = 2.3F;
constexpr float kCrown = 1.836F;
constexpr float kChin = 1.572F;

// Height, half width, half depth and forward shift, from the chin up. OnSkull searches by height,
// so the order must keep rising.
const std::vector<shapes::Ring> kSkull{
    {kChin, 0, 0, 0.062F},           {kChin, 0.034F, 0.03F, 0.062F},  {1.592F, 0.058F, 0.062F, 0.04F},
    {1.628F, 0.079F, 0.088F, 0.02F}, {1.67F, 0.088F, 0.099F, 0.011F}, {1.76F, 0.092F, 0.105F, 0.005F},
    {1.8F, 0.079F, 0.091F},          {1.826F, 0.05F, 0.06F},          {kCrown, 0, 0}};

/// The point of the skull at an angle from the nose (degrees towards his right) and a height, pushed `out`.
Vec3 OnSkull(float angle, float height, float out = 0) {
    // Starting at the third ring keeps the two chin rings, which share a height, from forming a
    // pair and dividing by zero. A height of 1.712 falls between 1.67 and 1.76, so the blend is
    // 0.042 / 0.09, about 0.47.
    const auto above =
        std::ranges::lower_bound(kSkull.begin() + 2, kSkull.end() - 1, height, {}, &shapes::Ring::height);
    const auto below = above - 1;
    const auto blend = [&](float shapes::Ring::*size) {
        return Lerp((*below).*size, (*above).*size,
                    (height - below->height) / (above->height - below->height));
    };
    // A negative number to a fractional power is NaN, so the sign is put back afterwards. At 45
    // degrees 0.707 becomes about 0.74.
    const auto squared = [](float value) {
        return std::copysign(std::pow(std::abs(value), 2 / kSquareness), value);
    };
    const Vec3 point{blend(&shapes::Ring::halfWidth) * squared(std::sin(Radians(angle))), height,
                     blend(&shapes::Ring::shift) +
                         blend(&shapes::Ring::halfDepth) * squared(std::cos(Radians(angle)))};
    // The push is level between 1.64 and 1.75 and fans out beyond, so hair lifts off the crown and
    // a beard drops from the chin.
    return point + Normalized(point - Vec3{0, Clamp(height, 1.64F, 1.75F), 0.01F}) * out;
}

/// A flat oval lying on the face.
Mesh Patch(float angle, float height, Vec2 radii, float out) {
    // Turns metres into degrees round a head of about 0.095 m radius: an eye's 0.019 becomes 11.4
    // degrees either way.
    constexpr float kDegreesPerMetre = 600;
    const std::vector<Vec3> rim = Path(9, [&](float t) {
        return OnSkull(angle - radii.x * kDegreesPerMetre * std::sin(2 * kPi * t),
                       height + radii.y * std::cos(2 * kPi * t), out);
    });
    return shapes::Polygon(rim).Smooth();
}

/// A line on the face through (angle, height) points.
Mesh Stroke(std::initializer_list<Vec2> points, float radius, float out = 0) {
    std::vector<Vec3> path;
    for (const Vec2 point : points) path.push_back(OnSkull(point.x, point.y, out));
    return shapes::Tube(path, radius, 4);
}

// MakeHead mirrors this for the left. The iris is pushed out 3 mm and the white 1.5 mm, so the
// iris stays in front.
Mesh RightOfFace() {
    Mesh side = Colored(Patch(23, 1.712F, {0.019F, 0.012F}, 0.0015F), SkinSlot::EyeWhite);
    side.Add(Colored(Patch(22, 1.7125F, {0.0095F, 0.0105F}, 0.003F), SkinSlot::Iris));
    side.Add(Colored(Stroke({{11, 1.716F}, {18, 1.7235F}, {27, 1.7235F}, {36, 1.715F}}, 0.0022F, 0.002F),
                     SkinSlot::Iris));
    side.Add(Colored(Stroke({{9, 1.739F}, {25, 1.745F}, {39, 1.739F}}, 0.0052F), SkinSlot::Hair));
    return side.Add(Colored(shapes::Ellipsoid(OnSkull(94, 1.7F, 0.003F), {0.011F, 0.027F, 0.017F}, 6, 4),
                            SkinSlot::Skin));
}

Mesh Nose() {
    const Mesh nose = shapes::Loft({{1.732F, 0.004F, 0.002F, 0.107F},
                                    {1.682F, 0.014F, 0.021F, 0.11F},
                                    {1.67F, 0.019F, 0.022F, 0.109F},
                                    {1.662F, 0, 0, 0.108F}},
                                   6);
    return Shaded(Colored(nose, SkinSlot::Skin), {{1.662F, 0.7F}, {1.68F, 0.97F}});
}

Mesh Hair(float thickness) {
    // The line dips before the ear, lifts to about 1.73 to clear the ear's top at 1.727, then
    // falls to the nape.
    const auto hairline = [](float angle) {
        return Profile({{0, 1.782F},
                        {45, 1.778F},
                        {60, 1.75F},
                        {75, 1.695F},
                        {90, 1.73F},
                        {105, 1.725F},
                        {120, 1.665F},
                        {180, 1.635F}},
                       std::abs(angle));
    };
    const Mesh hair = shapes::Surface(24, 5, [&](float u, float v) {
        const float angle = Lerp(180.0F, -180.0F, u);
        const float down =
            Profile({{0, 0}, {0.2F, 0.1F}, {0.4F, 0.3F}, {0.6F, 0.55F}, {0.8F, 0.97F}, {1, 1}}, v);
        // The second curve is a floor at the skull's own ring heights. At the back, v = 0.6 would
        // give about 1.725 but is held at 1.76, so the sheet bends where the skull does.
        const float height =
            std::max(Lerp(kCrown, hairline(angle), down),
                     Profile({{0, kCrown}, {0.2F, 1.826F}, {0.4F, 1.8F}, {0.6F, 1.76F}, {0.8F, 0}}, v));
        return OnSkull(angle, height, v < 1 ? Profile({{1.7F, 0.01F}, {1.79F, thickness}}, height) : -0.002F);
    });
    return Colored(hair, SkinSlot::Hair);
}

/// Hair on the jaw out to `spread` degrees either side, which hangs `length` below the chin.
Mesh JawHair(float spread, float thickness, float length) {
    return shapes::Surface(spread > 45 ? 14 : 4, 5, [=](float u, float v) {
        const float angle = Lerp(spread, -spread, u);
        const float top =
            Profile({{0, 1.622F}, {14, 1.622F}, {27, 1.643F}, {55, 1.662F}, {72, 1.7F}}, std::abs(angle));
        const float height = Profile({{0, top},
                                      {0.2F, top - 0.004F},
                                      {0.4F, std::min(top - 0.012F, 1.628F)},
                                      {0.6F, 1.592F},
                                      {0.8F, kChin}},
                                     v);
        // The whole last row meets in one tip below the chin; for the long beard its height is
        // 1.572 - 0.012 - 0.036 = 1.524.
        if (v == 1) return Vec3{0, kChin - thickness - length * 0.8F, 0.055F + length * 0.4F};
        const bool isEdge = v == 0 || u == 0 || u == 1;
        const float hang =
            Profile({{0.4F, 0}, {0.6F, 0.55F}, {0.8F, 1}}, v) * length * std::cos(Radians(angle * 0.6F));
        return OnSkull(angle, height, isEdge ? -0.001F : thickness) + Vec3{0, -hang, hang * 0.3F};
    });
}

Mesh Moustache() {
    return Stroke({{-23, 1.637F}, {-15, 1.65F}, {0, 1.654F}, {15, 1.65F}, {23, 1.637F}}, 0.0075F, 0.002F);
}

} // namespace

// Moving the joint to the origin and back makes it the fixed point of the scaling, so the head
// grows without leaving the neck.
Mesh OnHead(Mesh mesh) {
    const Vec3 joint = BindPosition(Bone::Head);
    return Rigid(mesh.Move(-joint).Scale({1.14F, 1.07F, 1.1F}).Move(joint), Bone::Head);
}

Mesh MakeHead(bool bareheaded) {
    Mesh head =
        Shaded(Colored(shapes::Loft(kSkull, 16, kSquareness), SkinSlot::Skin), {{kChin, 0.85F}, {1.62F, 1}});
    head.Add(RightOfFace())
        .Add(RightOfFace().Scale({-1, 1, 1}))
        .Add(Nose())
        .Add(Hair(bareheaded ? 0.016F : 0.004F));
    head.Add(
        Colored(Stroke({{-17, 1.64F}, {-8, 1.634F}, {8, 1.634F}, {17, 1.64F}}, 0.0036F), SkinSlot::Lips));
    return OnHead(head);
}

Mesh MakeBeard(BeardPiece piece) {
    switch (piece) {
    case BeardPiece::Long: return OnHead(JawHair(84, 0.012F, 0.045F).Add(Moustache()));
    case BeardPiece::Short: return OnHead(JawHair(84, 0.006F, 0));
    case BeardPiece::Goatee: return OnHead(JawHair(27, 0.009F, 0.006F));
    case BeardPiece::Moustache: break;
    }
    return OnHead(Moustache());
}

} // namespace dm::art
