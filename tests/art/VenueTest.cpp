/*
 * Checks that changing the stadium's texture is enough to change the venue drawn and its lighting,
 * and that the baked scenery of each style keeps above the ground and outside the field.
 */
#include "art/Venue.h"

#include "art/venue/VenueView.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/Camera.h"
#include "support/GameTest.h"

namespace dm::test {
namespace {

using VenueTest = GameTest;

TEST_F(VenueTest, TheStadiumTextureChoosesTheVenueAndItsLight) {
    CreateObject("Camera").Add<Camera>();
    const art::Venue venue = art::BuildVenue();
    const std::vector<std::pair<std::string, bool>> isNightByName{
        {"A", false},     {"B", false},     {"C", false}, {"D", false},
        {"CNight", true}, {"DNight", true}, {"E", true}};
    for (const auto& [name, isNight] : isNightByName) {
        const std::string path = "Textures/Stadium" + name;
        venue.stadium->texture = Texture(path);
        // A new frame is made for each name, so the new texture takes effect without building the
        // venue again.
        const DrawList world = RenderFrame::OfScene({90, 160}).world;
        // The slash keeps `StadiumC` from passing with a model of `StadiumCNight`.
        EXPECT_TRUE(world.items.front().model.Name().starts_with(path + "/")) << path;
        EXPECT_EQ(world.lighting.shadowLights.size(), isNight ? 4U : 1U) << path;
        for (const DrawItem& item : world.items)
            EXPECT_TRUE(!item.material.texture || item.material.texture.Exists()) << item.model.Name();
    }
}

// The ground writes no depth, so anything sunk below it would be painted over the field.
TEST_F(VenueTest, SceneryStandsOnTheGroundAndClearOfTheLongestBoundary) {
    constexpr float kLongestBoundary = 76.7F;
    for (const art::VenueStyle& style : art::VenueStyles()) {
        for (const DrawItem& item : art::VenueItems(style, art::GrassOf(style))) {
            // Other shading is passed over, so the limits below hold for baked items alone.
            if (item.material.shading != Shading::Baked) continue;
            for (const Vertex& vertex : item.model.Make().vertices) {
                // The 0.3 leaves room for feet set slightly into the ground.
                ASSERT_GT(vertex.position.y, -0.3F) << item.model.Name();
                ASSERT_GT(Length(Flat(vertex.position)), kLongestBoundary) << item.model.Name();
                ASSERT_TRUE(std::isfinite(vertex.color.r)) << item.model.Name();
            }
        }
    }
}

} // namespace
} // namespace dm::test
