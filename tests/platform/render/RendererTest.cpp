/*
 * Renders small scenes to a bitmap and checks single pixels, so each test states what must be seen
 * at a place. The fixture's helpers add cameras, flat cards and overlay paintings; every call of
 * Seen or SeenAt then draws the scene afresh, so changes made between two checks show at once. The
 * last tests look instead at how many models and textures stay cached as scenes and frames go by.
 */
#include "platform/render/Renderer.h"

#include "platform/device/Window.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Camera.h"
#include "support/EngineTest.h"

namespace dm::test {
namespace {

// 90 by 160 has the shape of the 1080 by 1920 virtual screen, so the picture has no bars.
constexpr int kWidth = 90;
constexpr int kHeight = 160;
constexpr Color kBlue{0, 0, 1};
const Color kBackground = Lighting{}.background;

testing::AssertionResult Near(Color seen, Color expected) {
    if (Distance({seen.r, seen.g, seen.b}, {expected.r, expected.g, expected.b}) < 0.03F)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << SvgColor(seen) << " instead of " << SvgColor(expected);
}

/// A square of side 2 that faces a camera looking along +z.
Mesh Card() {
    return shapes::Quad({-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0});
}

class Painting : public Overlay {
public:
    explicit Painting(std::function<void(Painter&)> paint) : paint(std::move(paint)) {}
    void Paint(Painter& painter) override { paint(painter); }

private:
    std::function<void(Painter&)> paint;
};

class RendererTest : public EngineTest {
protected:
    RendererTest() : EngineTest({{"Empty", [] {}}}) {}

    static Camera& AddCamera(Vec3 position = {}, Vec3 euler = {}) {
        return CreateObject("Camera").SetPosition(position).SetEuler(euler).Add<Camera>();
    }
    static MeshRenderer& AddCard(Vec3 position, Color tint) {
        // Baked shading shows the tint as it is, which lets tests compare pixels with plain
        // colours.
        const Material material{.shading = Shading::Baked, .tint = tint};
        return CreateObject("Card").SetPosition(position).Add<MeshRenderer>(Model("Card", Card),
                                                                            MakeMaterial(material));
    }
    static Painting& AddPainting(std::function<void(Painter&)> paint) {
        return CreateObject("Painting").Add<Painting>(std::move(paint));
    }

    /// The drawn colour at a share of the picture's width and height, from its top left.
    static Color Seen(float across, float down) {
        return Screenshot(kWidth, kHeight).At(int(across * kWidth), int(down * kHeight));
    }
    /// The drawn colour where the camera's own conversion puts a point of the world.
    static Color SeenAt(Vec3 point) {
        const Vec3 place = Camera::Drawn()->WorldToViewport(point);
        // Viewport y runs upwards, while Seen counts down from the top.
        return Seen(place.x, 1 - place.y);
    }
};

TEST_F(RendererTest, TheWorldIsNotMirrored) {
    Camera& camera = AddCamera();
    AddCard({2, 3, 10}, kRed);
    EXPECT_TRUE(Near(Seen(0.8F, 0.25F), kRed));
    EXPECT_TRUE(Near(Seen(0.2F, 0.25F), kBackground));

    camera.Object().SetEuler({-9, 7, 20});
    // The card spans x from 1 to 3 and y from 2 to 4. The first point is just inside its corner
    // and the second just outside, so even a small error in a tilted view shows.
    EXPECT_TRUE(Near(SeenAt({2.8F, 3.8F, 10}), kRed));
    EXPECT_TRUE(Near(SeenAt({3.3F, 3.8F, 10}), kBackground));
}

TEST_F(RendererTest, BacksAreHiddenAndAMirroredObjectKeepsItsFront) {
    AddCamera();
    SceneObject& card = AddCard({0, 0, 5}, kRed).Object();
    // A negative scale reverses the winding of the triangles, which must not make the front count
    // as a back.
    card.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Near(Seen(0.5F, 0.5F), kRed));
    card.SetEuler({0, 180, 0});
    EXPECT_TRUE(Near(Seen(0.5F, 0.5F), kBackground));
}

TEST_F(RendererTest, ASharedMaterialTintsAndTilesItsTexture) {
    Texture::Register("Test/Halves", [] {
        Bitmap halves(16, 16, kWhite);
        halves.Draw(Bitmap(8, 16, kRed), 0, 0);
        return halves;
    });
    AddCamera();
    // The card holds the same material, so changes made through this reference show in the next
    // picture.
    const MaterialRef material = AddCard({0, 0, 4}, {1, 0.5F, 0}).material;
    material->texture = Texture("Test/Halves");
    // The tint multiplies the texture: the red left half stays red, while the white right half
    // takes the tint itself.
    EXPECT_TRUE(Near(SeenAt({-0.25F, 0, 4}), kRed));
    EXPECT_TRUE(Near(SeenAt({0.25F, 0, 4}), {1, 0.5F, 0}));

    // The card is 2 wide, so x = -0.25 lies at 0.375 across the texture. Tiled twice that becomes
    // 0.75, in the white half; x = 0.25 goes from 0.625 to 1.25, which wraps to 0.25, in the red
    // half.
    material->tiling = {2, 1};
    EXPECT_TRUE(Near(SeenAt({-0.25F, 0, 4}), {1, 0.5F, 0}));
    EXPECT_TRUE(Near(SeenAt({0.25F, 0, 4}), kRed));

    // A texture nobody registered must leave the plain tint.
    material->texture = Texture("Test/NoSuchPicture");
    EXPECT_TRUE(Near(SeenAt({0.25F, 0, 4}), {1, 0.5F, 0}));
}

TEST_F(RendererTest, DrawsTheHighestLiveCameraAndOnlyLiveRenderers) {
    AddCamera();
    Camera& closeUp = AddCamera({50, 0, 0});
    closeUp.priority = 1;
    MeshRenderer& red = AddCard({0, 0, 5}, kRed);
    AddCard({50, 0, 5}, kBlue);
    EXPECT_TRUE(Near(Seen(0.5F, 0.5F), kBlue));
    closeUp.SetEnabled(false);
    EXPECT_TRUE(Near(Seen(0.5F, 0.5F), kRed));
    red.SetEnabled(false);
    EXPECT_TRUE(Near(Seen(0.5F, 0.5F), kBackground));
}

TEST_F(RendererTest, SkinnedVerticesBlendTheirTwoBones) {
    AddCamera();
    MeshRenderer& card = AddCard({0, 0, 10}, kRed);
    card.model = Model("SkinnedCard", [] {
        Mesh mesh = Card();
        for (Vertex& vertex : mesh.vertices) {
            vertex.bones = {0, kMaxBones - 1};
            vertex.secondBoneWeight = 0.25F;
        }
        return mesh;
    });
    card.bones = std::make_shared<BoneMatrices>(kMaxBones, Mat4{1});
    // The last bone moves up by 12 and has a weight of 0.25, so the card rises by 3 and leaves its
    // old place empty. Using the highest index also checks that the whole array of bones arrives.
    card.bones->back() = ComposeMatrix({0, 12, 0}, kNoRotation);
    EXPECT_TRUE(Near(SeenAt({0, 3, 10}), kRed));
    EXPECT_TRUE(Near(SeenAt({0, 0, 10}), kBackground));
}

TEST_F(RendererTest, OverlappingShadowsDarkenTheGroundOnce) {
    AddCamera({0, 8, 0}, {90, 0, 0});
    MeshRenderer& ground = AddCard({}, kWhite);
    ground.material->shading = Shading::Grass;
    ground.Object().SetEuler({90, 0, 0}).SetLocalScale(Vec3{9});
    const Lighting day;
    for (const float distance : {3.0F, 4.0F}) {
        // Both casters lie on the line from the origin towards the sun, so their shadows fall on
        // the same spot. Darkening twice would miss day.shadow.
        MeshRenderer& caster = AddCard(day.towardsSun * distance, kRed);
        caster.Object().SetEuler({90, 0, 0}).SetLocalScale(Vec3{0.4F});
        caster.castsShadow = true;
    }
    EXPECT_TRUE(Near(SeenAt({0, 0, 0}), day.shadow));
    EXPECT_TRUE(Near(SeenAt({1, 0, 1}), kWhite));
}

TEST_F(RendererTest, AFadingFigureShowsWhatIsBehindItButNotItsOwnFarSide) {
    AddCamera();
    AddCard({0, 0, 9}, kBlue);
    const auto addFadingPart = [](float depth) {
        MeshRenderer& part = AddCard({0, 0, depth}, kRed);
        part.material->shading = Shading::Figure;
        part.alpha = 0.5F;
    };
    addFadingPart(6);
    addFadingPart(5);
    // One layer at alpha 0.5 leaves half the blue. If the farther part showed through the nearer
    // one, just 0.25 would be left.
    EXPECT_NEAR(Seen(0.5F, 0.5F).b, 0.5F, 0.03F);
}

TEST_F(RendererTest, OverlaysPaintInOrderRoundTheWorldAndKeepToTheirClips) {
    AddCamera();
    AddCard({0, 0, 5}, kRed);
    AddPainting([](Painter& painter) {
        painter.PushClip({0, 0, 540, 960});
        painter.Draw({.rect = {0, 0, 1080, 1920}, .color = kWhite});
        painter.PopClip();
        // Of the rectangle centred on (540, 1560), the two 90s fill the lower right quarter. The
        // last three checks look into that quarter and two others.
        painter.DrawRadial({.rect = {0, 1200, 1080, 720}, .color = kGreen}, 90, 90);
    });
    // A negative order paints behind the world, so the red card covers this blue while the first
    // painting covers the card.
    AddPainting([](Painter& painter) {
        painter.Draw({.rect = {0, 0, 1080, 1920}, .color = kBlue});
    }).paintOrder = -1;

    EXPECT_TRUE(Near(Seen(0.45F, 0.45F), kWhite));
    EXPECT_TRUE(Near(Seen(0.55F, 0.45F), kRed));
    EXPECT_TRUE(Near(Seen(0.9F, 0.95F), kGreen));
    EXPECT_TRUE(Near(Seen(0.1F, 0.95F), kBlue));
    EXPECT_TRUE(Near(Seen(0.95F, 0.75F), kBlue));
}

TEST_F(RendererTest, APortraitSceneStandsBetweenBarsInAWidePicture) {
    AddPainting([](Painter& painter) { painter.Draw({.rect = {0, 0, painter.Size().x, painter.Size().y}}); });
    // At 90 high, a portrait scene is about 51 wide and stands between x = 55 and x = 105. Column
    // 5 is therefore in a bar and column 80 in the scene.
    const Bitmap letterboxed = Screenshot(kHeight, kWidth);
    EXPECT_TRUE(Near(letterboxed.At(5, 45), kBackground));
    EXPECT_TRUE(Near(letterboxed.At(80, 45), kWhite));
    SetOrientation(Orientation::Free);
    EXPECT_TRUE(Near(Screenshot(kHeight, kWidth).At(5, 45), kWhite));
}

TEST_F(RendererTest, AHiddenModelIsMadeOnceWithItsSceneAndDroppedAfterIt) {
    int made = 0;
    AddCamera();
    MeshRenderer& card = AddCard({0, 0, 5}, kRed);
    card.model = Model("CountedCard", [&made] { return ++made, Card(); });
    card.Object().SetActive(false);
    Tick(3);
    EXPECT_EQ(made, 0);
    // Drawing makes the model even though its card is hidden, so showing the card later costs no
    // new one.
    Screenshot(kWidth, kHeight);
    EXPECT_EQ(made, 1);
    card.Object().SetActive(true);
    Screenshot(kWidth, kHeight);
    EXPECT_EQ(made, 1);

    engine->LoadScene("Empty");
    // The count is read after a picture of the new scene, by which time the old scene's models
    // must be gone.
    Screenshot(kWidth, kHeight);
    EXPECT_EQ(Window::Any().Graphics().CachedCount(), 0);
}

TEST_F(RendererTest, TexturesThatChangeEveryFrameDoNotPileUp) {
    constexpr int kFrames = 60;
    int frame = 0;
    AddPainting([&frame](Painter& painter) {
        // The name changes with the loop's counter, so each picture asks for a new texture. Fewer
        // than 15 of the 60 may stay cached.
        const Texture counter("Counter" + std::to_string(frame), [] { return Bitmap(512, 512, kRed); });
        painter.Draw({.rect = {0, 0, 100, 100}, .texture = counter});
    });
    for (; frame < kFrames; ++frame) Screenshot(kWidth, kHeight);
    EXPECT_LT(Window::Any().Graphics().CachedCount(), kFrames / 4);
}

} // namespace
} // namespace dm::test
