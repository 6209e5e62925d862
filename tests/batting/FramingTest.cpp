/*
 * Checks what the player sees while batting: a high ball stays within the picture, a figure too
 * near the camera turns see-through, and a pop-up uses a texture that the first frame already
 * listed. `Watch` prepares each frame after its tick, and `InPicture` projects a point with the
 * viewpoint of a freshly made frame.
 */
#include "match/SeeThrough.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/Camera.h"
#include "support/MatchTest.h"

#include <set>

namespace dm::test {
namespace {

class Framing : public MatchTest {
protected:
    /// Ticks that long, preparing every frame as a window would.
    void Watch(double seconds) {
        for (const double end = GameTime() + seconds; GameTime() < end;) {
            Tick();
            engine->PrepareToDraw();
        }
    }

    /// From -1 to 1 across the drawn picture, in both directions.
    static Vec2 InPicture(Vec3 point) {
        const Vec4 clip = RenderFrame::OfScene({720, 1280}).world.viewpoint.worldToClip * Vec4{point, 1};
        // The floor of 0.01 avoids a division by zero and keeps a point behind the camera from
        // being mirrored into view.
        return Vec2{clip} / std::max(clip.w, 0.01F);
    }
};

TEST_F(Framing, ASkierStaysInThePictureAndTheNextBallIsSeenFromTheStance) {
    StartMatch();
    RemoveOutfielders();
    Bowl();
    const Ref<Body> ball = Hit({16, 20, 4});
    Camera& camera = *Camera::Drawn();
    camera.Object().SetPosition(camera.Object().Position() - kForward); // a staged shot starts no follow
    Watch(0.7);
    // The looks run from 0.7 to about 2.45 seconds after the shot, a quarter of a second apart.
    for (int look = 0; look < 8; ++look, Watch(0.25)) {
        const Vec2 seen = InPicture(ball->Object().Position());
        EXPECT_LT(std::max(std::abs(seen.x), std::abs(seen.y)), 0.7F) << "look " << look;
    }

    camera.Object().SetPosition(camera.Object().Position() + kForward);
    FinishDelivery();
    Watch(0.1);
    // The next ball must start from the plain view, with nothing left over from following the last
    // one.
    EXPECT_EQ(camera.zoom, 1);
    EXPECT_EQ(camera.pan, kNoRotation);
}

TEST_F(Framing, AFigureAtTheCameraFadesAndComesBack) {
    StartMatch();
    Bowl();
    const auto keeper = FindByName("Keeper")->Get<SeeThrough>();
    SceneObject& root = *keeper->Object().Parent();
    root.SetPosition({0.6F, 0, -10.6F});
    Watch(0.05);
    EXPECT_LT(keeper->renderers.front()->alpha, 0.5F);

    root.SetPosition({3, 0, -20});
    // The fade must be gone completely by then, as alpha is compared with exactly 1.
    Watch(0.25);
    EXPECT_EQ(keeper->renderers.front()->alpha, 1);
}

TEST_F(Framing, APopUpNeedsNoPictureThatTheFirstFrameDidNotMake) {
    StartMatch();
    std::set<std::string> made;
    const RenderFrame first = RenderFrame::OfScene({720, 1280});
    for (const Texture& texture : first.inFront.Preloads()) made.insert(texture.Path());

    RemoveOutfielders();
    Bowl();
    Hit({33, 1, 0});
    Await([] { return Referee().boundaryReached; }, "the boundary");
    RunFor(0.65);
    const RenderFrame frame = RenderFrame::OfScene({720, 1280});
    const auto& batches = frame.inFront.Batches();
    const auto popUp = std::ranges::find_if(batches, [](const Painter::Batch& batch) {
        // The texture is tested before its path is read, since a batch may have none.
        return batch.texture && batch.texture.Path().find("Four!") != std::string::npos;
    });
    ASSERT_NE(popUp, batches.end());
    EXPECT_TRUE(made.contains(popUp->texture.Path())) << popUp->texture.Path();
}

} // namespace
} // namespace dm::test
