/*
 * Builds the props of a match and attaches them to scene objects: the ball and its effects,
 * stumps, markers, boundary lights, flames, bottles and the net. The Make functions model shapes
 * in metres around a local origin, and the Add functions wrap them in renderers or other
 * components on the caller's object. Most hand back the component for further tuning. AddStumps
 * and AddFlame instead return a function that the caller feeds with progress from 0 to 1. The ball
 * and its trail share one rule for their least size on screen, so the two must change together.
 */
#include "art/Props.h"

#include "art/venue/Roofs.h"
#include "art/venue/Stands.h"
#include "platform/device/Device.h"
#include "platform/render/DrawList.h"
#include "platform/render/Marker.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Trail.h"
#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"

namespace dm::art {
namespace {

constexpr Color kRedPaint = Color::Hex(0xe8402f);
constexpr Color kNavyPaint = Color::Hex(0x16295a);
constexpr Color kGoldPaint = Color::Hex(0xffc531);
constexpr float kBallRadius = 0.05F;
constexpr float kLeastBallShare = 0.0042F; // its radius, of the picture's height
constexpr float kStumpHeight = 0.711F;
constexpr float kStumpSpacing = 0.096F;

/// A round part whose colour changes crisply: each band is painted from its own (radius, height) points.
struct Band {
    // Neighbouring bands repeat the height at which they meet. Each is turned as a mesh of its
    // own, so no vertex is shared and the colours cannot blend across the joint.
    Color color;
    std::vector<Vec2> outline;
};

Mesh Banded(const std::vector<Band>& bands, int sides) {
    Mesh mesh;
    for (const Band& band : bands) mesh.Add(shapes::Lathe(band.outline, sides).Paint(band.color));
    return mesh;
}

// Takes a plain function, so a maker that captures anything will not fit.
MeshRenderer& AddSolid(SceneObject& object, const char* name, Mesh (*make)()) {
    auto& renderer = object.Add<MeshRenderer>(Model(name, make), MakeMaterial());
    renderer.castsShadow = true;
    return renderer;
}

Mesh MakeBall() {
    // Brighter than white, so that its shaded side still stands out from the pitch.
    Mesh ball = shapes::Ellipsoid(Vec3{0}, Vec3{kBallRadius}, 14, 10).Paint(kWhite.Shaded(1.25F));
    // The seam stands 1 percent proud of the ball, or it would vanish into the surface. It is
    // turned as a ring round the y axis, 6 mm wide, and then tipped by 90 degrees to stand
    // upright.
    const float seamRadius = kBallRadius * 1.01F;
    return ball.Add(shapes::Lathe({{seamRadius, -0.003F}, {seamRadius, 0.003F}}, 14)
                        .Paint(Color::Hex(0x9fb0c8))
                        .Turn({0, 0, 90}));
}

/// Swells with distance, so that a ball in the deep never shrinks to a speck.
class BallRenderer : public MeshRenderer {
public:
    // The base class gets its model and material here, and Draw below reads both back.
    BallRenderer() : MeshRenderer(Model("Ball", MakeBall), MakeMaterial()) { outline = 2.3F; }

    void Draw(DrawList& list) override {
        // SpanAt gives the metres that the picture's height covers at the ball. Up to a span of
        // about 11.9 m the true radius wins. At 20 m the least radius is 0.084, so the ball is
        // drawn 1.68 times its size.
        const float radius =
            std::max(kBallRadius, list.viewpoint.SpanAt(Object().Position()) * kLeastBallShare);
        // Only the drawn matrix is enlarged; the object's own scale stays as it was, so the growth
        // does not build up from frame to frame.
        const Mat4 swollen = ComposeMatrix(Object().Position(), Object().Rotation(),
                                           Object().Scale() * (radius / kBallRadius));
        list.items.push_back(
            {.model = model, .material = *material, .transform = swollen, .outline = outline});
    }
};

/// A ring that comes up round the ball as it leaves the square.
class BallHalo : public Drawable {
public:
    void Draw(DrawList& list) override {
        constexpr Vec2 kAppearingMetres{14, 24}; // from the middle of the pitch
        constexpr float kScreenUnits = 72;
        const Vec3 ball = Object().Position();
        // The length is measured from the world's origin, which therefore has to be the middle of
        // the pitch. The ring is invisible up to 14 m, half there at 19 m and full from 24 m.
        // Height counts too, so a ball hit straight up also brings it out.
        const float alpha = glm::smoothstep(kAppearingMetres.x, kAppearingMetres.y, Length(ball));
        // Just behind the ball, which its dark middle then sets off.
        const Vec3 centre = ball + Normalized(ball - list.viewpoint.position) * 0.3F;
        // Turns a fixed size on the screen into metres at the ball's distance, so the ring looks
        // equally large wherever the ball is. With a span of 20 m and a screen height of 720 it
        // comes to 2 m.
        const float metres = list.viewpoint.SpanAt(ball) * kScreenUnits / float(ScreenHeight());
        list.AddSprite(Shading::Blended, texture, centre, Vec2{metres}, kWhite.WithAlpha(alpha));
    }

private:
    Texture texture{"Textures/BallHalo"};
};

Mesh MakeStump() {
    constexpr float kRadius = 0.019F;
    constexpr Color kAsh = Color::Hex(0xf4e6c8);
    const auto between = [](float low, float high) {
        return std::vector<Vec2>{{kRadius, low}, {kRadius, high}};
    };
    // The bands run on from each other, each starting where the last one ended. The top one
    // narrows and closes at the full stump height.
    return Banded(
        {{kAsh, between(0, 0.43F)},
         {kRedPaint, between(0.43F, 0.46F)},
         {kNavyPaint, between(0.46F, 0.565F)},
         {kRedPaint, between(0.565F, 0.595F)},
         {kAsh, {{kRadius, 0.595F}, {kRadius, 0.69F}, {kRadius * 0.75F, 0.706F}, {0, kStumpHeight}}}},
        10);
}

Mesh MakeBail() {
    const std::vector<Vec2> outline{{0, -0.05F},      {0.005F, -0.05F}, {0.005F, -0.028F}, {0.009F, -0.026F},
                                    {0.009F, 0.026F}, {0.005F, 0.028F}, {0.005F, 0.05F},   {0, 0.05F}};
    // Turned upright round the y axis, then laid along x so that it spans two stumps.
    return shapes::Lathe(outline, 8).Paint(kRedPaint).Turn({0, 0, 90});
}

/// `away` is +1 or -1: the way along z that the ball was going.
void PoseStump(SceneObject& stump, float side, float away, float broken) {
    // A fast start that eases out: at broken = 0.1 the stump has already gone 73 percent of its
    // way, and from about 0.29 on it stays put.
    const float knock = 1 - std::pow(1 - Clamp01(broken * 3.5F), 3.0F);
    // The middle stump leans furthest, at 52 degrees. The outer ones reach 11 and 23, so the three
    // never fall in step.
    const float lean = side == 0 ? 52 : 17 + 6 * side;
    stump.SetLocalPosition({side * kStumpSpacing, 0, 0})
        .SetLocalEuler(Vec3{away * lean, 0, -side * 13} * knock);
}

void PoseBail(SceneObject& bail, float side, float away, float broken) {
    constexpr float kRestingHeight = 0.01F;
    // The first part sinks steadily from the stump tops to the ground; the second adds an arc that
    // is zero at both ends. Halfway, the bail on side 1 is at 0.36 + 0.95, about 1.31 m. Unlike
    // the stumps, nothing here clamps broken: past 1 the arc turns negative and pulls the bail
    // below the ground.
    const float height =
        Lerp(kStumpHeight + 0.004F, kRestingHeight, broken) + (3.2F + side * 0.6F) * broken * (1 - broken);
    bail.SetLocalPosition(
        {side * (kStumpSpacing / 2 + 0.55F * broken), height, away * (1.3F - side * 0.3F) * broken});
    // The two bails spin in opposite directions, two full turns each, while both swing 250 degrees
    // round the upright axis.
    bail.SetLocalEuler(Vec3{0, 250, side * 720} * broken);
}

Mesh MakeBottle() {
    constexpr Color kGlass = Color::Hex(0x19b8d8);
    Mesh bottle =
        Banded({{kGlass, {{0, -0.15F}, {0.036F, -0.15F}, {0.04F, -0.14F}, {0.04F, -0.09F}}},
                {kWhite, {{0.04F, -0.09F}, {0.04F, -0.07F}}},
                {kRedPaint, {{0.04F, -0.07F}, {0.04F, -0.02F}}},
                {kWhite, {{0.04F, -0.02F}, {0.04F, 0}}},
                {kGlass, {{0.04F, 0}, {0.04F, 0.035F}, {0.032F, 0.06F}, {0.017F, 0.09F}, {0.015F, 0.128F}}},
                {kGoldPaint, {{0.019F, 0.128F}, {0.019F, 0.148F}, {0, 0.15F}}}},
               12);
    return bottle.Gloss(0.3F);
}

Mesh MakeBottleStand() {
    Mesh stand = shapes::Box({0, 0.18F, 0}, {1.6F, 0.04F, 0.2F}).Paint(Color::Hex(0xe4b26c));
    // The body's top, at 0.16, meets the underside of the board above it. The stripes are 5 mm
    // deeper than the body, so they stand out from it and do not flicker in the same plane.
    stand.Add(shapes::Box({0, -0.02F, 0}, {1.54F, 0.36F, 0.17F}).Paint(kNavyPaint.Shaded(1.5F)));
    for (int stripe = -3; stripe <= 3; ++stripe)
        stand.Add(shapes::Box({float(stripe) * 0.22F, -0.02F, 0}, {0.07F, 0.36F, 0.175F}).Paint(kGoldPaint));
    return stand;
}

/// The net's foot, from one wing round the back to the other.
constexpr std::array<Vec3, 4> kNetPosts{{{1.8F, 0, 1.2F}, {1.4F, 0, 0}, {-1.4F, 0, 0}, {-1.8F, 0, 1.2F}}};
constexpr Vec3 kNetTop{0, 2.1F, 0};

Mesh MakeNetFrame() {
    Mesh frame;
    for (std::size_t i = 0; i < kNetPosts.size(); ++i) {
        frame.Add(shapes::Tube({kNetPosts[i], kNetPosts[i] + kNetTop}, 0.03F));
        if (i > 0) frame.Add(shapes::Tube({kNetPosts[i - 1] + kNetTop, kNetPosts[i] + kNetTop}, 0.03F));
    }
    return frame.Paint(kNavyPaint.Shaded(1.6F));
}

/// Its texture coordinates are metres.
Mesh MakeNetting() {
    Mesh netting;
    for (std::size_t i = 1; i < kNetPosts.size(); ++i) {
        // One panel between two neighbouring posts, from their tops down to the ground.
        Mesh side =
            shapes::Quad(kNetPosts[i - 1] + kNetTop, kNetPosts[i] + kNetTop, kNetPosts[i], kNetPosts[i - 1]);
        // Stretches the coordinates from 0 to 1 into metres, so the holes come out equally large
        // on the 2.8 m back and on the wings, which are about 1.26 m wide.
        for (Vertex& vertex : side.vertices)
            vertex.uv *= Vec2{Distance(kNetPosts[i - 1], kNetPosts[i]), kNetTop.y};
        netting.Add(side);
    }
    return netting;
}

/// Every third board, as a wash of light just in front of it.
Mesh MakeBoardLights() {
    Mesh lights;
    for (int bay = 0; bay < kBays; bay += 3) {
        Mesh wash = BayBand({kBoardRadius - 0.1F, 0}, {kBoardRadius - 0.1F, kBoardHeight * 2.2F});
        // The opacity follows the vertical texture coordinate, so the light fades over its height
        // instead of ending at a hard edge.
        for (Vertex& vertex : wash.vertices) vertex.color.a = vertex.uv.y;
        // Half a bay is added to set the wash on the middle of its bay.
        lights.Add(wash.Turn({0, (float(bay) + 0.5F) * kBayDegrees, 0}));
    }
    return lights;
}

/// Lights that chase each other round the boards.
class BoundaryLights : public Drawable {
public:
    void Draw(DrawList& list) override {
        constexpr double kStepsPerSecond = 7;
        // Whole steps make the lights jump from bay to bay instead of gliding. The sum is done in
        // double and wrapped before it becomes a float, so a long running clock does not cost
        // precision.
        const auto step = float(std::fmod(std::floor(GameTime() * kStepsPerSecond), kBays));
        // Pink runs one bay ahead of gold. As the model lights every third bay, the one after the
        // pink stays dark.
        for (const auto& [ahead, color] :
             {std::pair{0.0F, kGoldPaint}, std::pair{1.0F, Color::Hex(0xe0397a)}}) {
            const Material wash{.shading = Shading::Additive, .tint = color};
            // Placed round the world's origin, so the position of the object that carries this
            // makes no difference.
            list.items.push_back(
                {model, wash, ComposeMatrix(Vec3{0}, FromYaw((step + ahead) * kBayDegrees))});
        }
    }
    // Lists just what a frame would, so the model is asked for before the lights are first shown.
    void Preload(DrawList& list) override { Draw(list); }

private:
    Model model{"BoardLights", MakeBoardLights};
};

Marker& AddMarker(SceneObject& object, Texture texture, Vec2 size, Color color) {
    auto& marker = object.Add<Marker>();
    marker.texture = std::move(texture);
    marker.size = size;
    marker.color = color;
    return marker;
}

} // namespace

MeshRenderer& AddBall(SceneObject& object) {
    return object.Add<BallRenderer>();
}

Trail& AddBallTrail(SceneObject& object) {
    auto& trail = object.Add<Trail>();
    // The width and the least share use the same factor of 1.6, so the trail starts to widen at
    // the same distance as the ball and keeps its proportion to it.
    trail.width = kBallRadius * 1.6F;
    trail.leastShare = kLeastBallShare * 1.6F;
    return trail;
}

void AddBallHalo(SceneObject& object) {
    object.Add<BallHalo>();
}

Marker& AddBallShadow(SceneObject& object) {
    return AddMarker(object, SoftSpot(), Vec2{0.24F}, {0.02F, 0.03F, 0.08F, 0.6F});
}

// The whole wicket as a single unbroken mesh, for places where it never has to fall; AddStumps
// builds one whose pieces move.
Mesh MakeWicket() {
    Mesh wicket;
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        wicket.Add(MakeStump().Move({side * kStumpSpacing, 0, 0}));
        if (side != 0) wicket.Add(MakeBail().Move({side * kStumpSpacing / 2, kStumpHeight, 0}));
    }
    return wicket;
}

std::function<void(float)> AddStumps(SceneObject& object) {
    struct Piece {
        Ref<SceneObject> object;
        float side;
        decltype(&PoseStump) pose;
    };
    std::vector<Piece> pieces;
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        // Pieces share the model names Stump and Bail, but each has its own object so that it can
        // be posed alone.
        pieces.push_back({AddSolid(object.AddChild("Stump"), "Stump", MakeStump).Object(), side, PoseStump});
        if (side != 0)
            pieces.push_back({AddSolid(object.AddChild("Bail"), "Bail", MakeBail).Object(), side, PoseBail});
    }
    // The pieces are copied into the function, which can therefore outlive this call, but it still
    // works on the scene objects and must not be called once they are gone.
    const auto pose = [pieces, wicket = Ref<SceneObject>(object)](float broken) {
        // The ball is taken to come from the middle of the pitch, at the origin, so the pieces
        // must fly outwards. A wicket at z = 10 that faces the middle gives a negative product,
        // and its own -z leads away from the pitch. Working this out on each call lets the wicket
        // be moved after it is built.
        const float away = glm::dot(wicket->Position(), wicket->Forward()) < 0 ? -1 : 1;
        for (const Piece& piece : pieces) piece.pose(*piece.object, piece.side, away, broken);
    };
    // Puts the pieces in their places at once, since AddChild was given no positions.
    pose(0);
    return pose;
}

Marker& AddPitchMarker(SceneObject& object) {
    return AddMarker(object, Texture("Textures/PitchMarker"), {1, 1}, Color::Hex(0x1e9bff));
}

// Half as wide as it is long, and left untinted.
Marker& AddPlanMarker(SceneObject& object) {
    return AddMarker(object, Texture("Textures/PlanMarker"), {0.5F, 1}, kWhite);
}

void AddBoundaryLights(SceneObject& object) {
    object.Add<BoundaryLights>();
}

std::function<void(float)> AddFlame(SceneObject& object) {
    constexpr float kFullRate = 42;
    constexpr float kFlareShare = 0.12F; // of the burst, to flare up and again to die down
    auto& fire = object.AddChild("Nozzle").SetLocalPosition(kUp).Add<ParticleEmitter>();
    fire.texture = Texture("Textures/FlameTongue");
    fire.lifetime = 0.62F;
    // With the pull of -7 over 0.62 s, a tongue without scatter climbs about 6.7 m and is still
    // rising when it goes out.
    fire.velocity = {0, 13, 0};
    fire.scatter = {0.9F, 2.5F, 0.9F};
    fire.acceleration = {0, -7, 0};
    fire.size = {0.9F, 2};
    fire.growth = 2.1F;
    fire.colors = {kWhite, Color::Hex(0xffe9a8)};
    fire.endTint = {1, 0.25F, 0.1F, 0};
    return [emitter = Ref<ParticleEmitter>(fire)](float spent) {
        // Rises over the first 12 percent of the burst and falls over the last 12: at 0.06 the
        // rate is 21, from 0.12 to 0.88 it is 42. At 0, at 1 and beyond either it is zero, so a
        // finished burst emits nothing more.
        emitter->rate = kFullRate * Clamp01(std::min(spent, 1 - spent) / kFlareShare);
    };
}

MeshRenderer& AddBottle(SceneObject& object) {
    MeshRenderer& renderer = AddSolid(object, "Bottle", MakeBottle);
    renderer.outline = 1.5F;
    return renderer;
}

MeshRenderer& AddBottleStand(SceneObject& object) {
    return AddSolid(object, "BottleStand", MakeBottleStand);
}

void AddNet(SceneObject& object) {
    constexpr float kMeshesPerMetre = 9;
    AddSolid(object, "NetFrame", MakeNetFrame);
    // Tiling by meshes per metre works only because MakeNetting gives its coordinates in metres.
    // The panels are single sheets, so both sides have to be drawn for the net to show from in
    // front and behind.
    const Material netting{.shading = Shading::Blended,
                           .texture = Texture("Textures/Netting"),
                           .tiling = Vec2{kMeshesPerMetre},
                           .twoSided = true};
    object.Add<MeshRenderer>(Model("Netting", MakeNetting), MakeMaterial(netting));
}

} // namespace dm::art
