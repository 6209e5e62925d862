/*
 * Photographs venues through named match cameras and joins the pictures in one sheet. Each picture
 * starts from an emptied scene, in which Shoot builds the camera, the venue and the props before
 * letting the engine run for a while. DrawVenues registers the art once, before the first of them,
 * and fills the sheet row by row.
 */
#include "VenueSheet.h"

#include "art/Art.h"
#include "art/Props.h"
#include "art/Venue.h"
#include "platform/Engine.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Camera.h"

namespace dm::preview {

// Shoot also compares the name \"bottles\" to choose the props, so renaming that entry alone would
// put a delivery in its place.
const std::map<std::string, MatchView> kMatchViews{
    {"batting", {{0.09F, 1.49F, -12.45F}, {9.02F, 1.668F, 0}, 62}},
    {"bowling", {{0.32F, 6.5F, 16.6F}, {16.48F, 180, 0}, 16}},
    {"bottles", {{0.32F, 6.5F, 17.1F}, {16.48F, 180, 0}, 16}},
    {"square", {{0.09F, 1.49F, -12.45F}, {-4, 60, 0}, 50}},
    {"behind", {{0.32F, 6.5F, 16.6F}, {0, 172, 0}, 30}},
    {"walk-in", {{17.6F, 1.5F, 45}, {3.5F, 15, 0}, 35}},
};

namespace {

SceneObject& At(Vec3 position) {
    return CreateObject("Prop").SetPosition(position);
}

void BuildBottles() {
    art::AddBottleStand(At({0, 0.2F, -10}));
    art::AddNet(At({0, 0, -11.5F}));
    for (int i = -3; i <= 3; ++i) art::AddBottle(At({0.18F * float(i), 0.55F, -10}));
}

void BuildDelivery(bool celebrate) {
    // AddStumps returns something to call with an amount: 0 leaves these stumps whole and 0.3
    // breaks them. The far set is never called and stays as built.
    art::AddStumps(At({0, 0, -10}))(celebrate ? 0.3F : 0);
    art::AddStumps(At({0, 0, 10}));
    art::AddBall(At({0.45F, 0.5F, -4}));
    art::AddBallShadow(At({0.45F, 0, -4}));
    art::AddPitchMarker(At({0.4F, 0, -5.5F}).SetLocalScale({0.5F, 0.5F, 1}));
    if (!celebrate) return;
    art::AddBoundaryLights(At({}));
    for (const float x : {-22.0F, -9.0F, 9.0F, 22.0F}) art::AddFlame(At({x, 0, 75}))(0.5F);
}

Bitmap Shoot(const VenueSheetOptions& options, int venue, const std::string& viewName) {
    constexpr int kTicksForFlamesToRise = 60;
    Engine& engine = Engine::Current();
    // Anything left from the previous picture, its camera included, would otherwise appear in or
    // compete with this one.
    engine.scene.DestroyAll(true);
    engine.scene.Build([&] {
        // An unknown name makes at() throw; the command line checks names beforehand.
        const MatchView& view = kMatchViews.at(viewName);
        At(view.position).SetEuler(view.euler).Add<Camera>().fieldOfView = view.fieldOfView;
        art::BuildVenue(venue);
        viewName == "bottles" ? BuildBottles() : BuildDelivery(options.celebrate);
    });
    for (int tick = 0; tick < kTicksForFlamesToRise; ++tick) engine.Tick();
    return Screenshot(options.size[0], options.size[1]);
}

} // namespace

Bitmap DrawVenues(const VenueSheetOptions& options) {
    art::RegisterArt();
    SetOrientation(Orientation::Free);
    const int width = options.size[0];
    const int height = options.size[1];
    const int count = int(options.venues.size() * options.views.size());
    // Fewer pictures than columns make a narrower sheet, with no empty places beside them.
    const int columns = std::min(count, options.columns);
    // Adding columns - 1 rounds the rows up: 7 pictures in 4 columns need (7 + 3) / 4 = 2 rows,
    // and the eighth place stays black.
    Bitmap sheet(width * columns, height * ((count + columns - 1) / columns), kBlack);
    int place = 0;
    for (const int venue : options.venues) {
        for (const std::string& view : options.views) {
            // Place 5 in 4 columns falls in column 1 of row 1, both counted from 0.
            sheet.Draw(Shoot(options, venue, view), place % columns * width, place / columns * height);
            ++place;
        }
    }
    return sheet;
}

} // namespace dm::preview
