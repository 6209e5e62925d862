/*
 * Sets up a ground outside any scene, poses players on it and renders one picture from a chosen
 * viewpoint. A Tableau starts as a DrawList with the ground and two wickets, takes players one at
 * a time, each with its own bone matrices, and hands the list to Photograph. Take draws what the
 * list holds at that moment, so players have to be added before it. The two Texture functions pass
 * on the functions that do this work and render nothing themselves.
 */
#include "art/Stills.h"

#include "art/Cricketer.h"
#include "art/Kits.h"
#include "art/Props.h"
#include "art/venue/VenueView.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/Figure.h"
#include "platform/render/Screenshot.h"

#include <deque>

namespace dm::art {
namespace {

constexpr glm::ivec2 kStillSize{960, 720};
constexpr int kBattingTeam = 2;
constexpr int kBowlingTeam = 3;
constexpr float kWicketZ = 10;

/// A ground with people standing on it, outside any scene.
class Tableau {
public:
    Tableau(Vec3 from, Vec3 at, float fieldOfView) {
        const VenueStyle& style = VenueStyles().front();
        list.viewpoint = Viewpoint::Looking(from, at, fieldOfView, float(kStillSize.x) / kStillSize.y);
        list.items = VenueItems(style, GrassOf(style));
        DrawItem wicket{.model = Model("Wicket", MakeWicket), .castsShadow = true};
        for (const float z : {-kWicketZ, kWicketZ}) {
            wicket.transform = ComposeMatrix({0, 0, z}, kNoRotation);
            list.items.push_back(wicket);
        }
    }

    /// Saves making the stands for a picture that shows none.
    void KeepOnlyTheField() {
        std::erase_if(list.items,
                      [](const DrawItem& item) { return item.material.shading == Shading::Baked; });
    }

    void AddPlayer(Gear gear, int team, const char* clip, float seconds, Vec3 place, float yaw) {
        std::vector<Mat4>& bones = skeletons.emplace_back();
        // Freezes the clip at one moment. The matrices go into a new entry of `skeletons`, and
        // each part added below uses that entry, so clothes, skin and bat share one pose.
        FillBoneMatrices(Solve(ClipLibrary::Shared().Find(clip).Sample(seconds)), bones);
        const auto add = [&](Model model, Texture texture) {
            list.items.push_back({std::move(model), Material{.texture = std::move(texture)},
                                  ComposeMatrix(place, FromYaw(yaw)), bones, true});
        };
        add(ClothesModel(gear), TeamKit(team));
        add(BarePartsModel(gear), Texture(gear == Gear::Keeper ? "Textures/WSkinMed" : "Textures/SkinMed"));
        if (gear == Gear::Batsman) add(HeldBatModel(), Texture("Textures/BatGW_L3"));
    }

    Bitmap Take() const { return Photograph(list, kStillSize.x, kStillSize.y); }

private:
    DrawList list;
    // A deque leaves its earlier elements in place when one is added at the back; a vector could
    // move them and strand the items.
    std::deque<std::vector<Mat4>> skeletons; ///< the list's items point into these
};

Bitmap TakeBattingStill() {
    Tableau tableau({0.25F, 1.9F, -13.6F}, {0.25F, -0.35F, 0}, 38);
    tableau.AddPlayer(Gear::Batsman, kBattingTeam, "backlift", 0, {-0.6F, 0, -8.9F}, 0);
    tableau.AddPlayer(Gear::Bowler, kBowlingTeam, "bowl_fast", 1.43F, {0.8F, 0, 9}, 180);
    tableau.AddPlayer(Gear::Batsman, kBattingTeam, "stand_bat", 0, {-1.5F, 0, 9.6F}, 180);
    // The yaw turns each fielder in towards the pitch: x = 11 gives 202 degrees and x = -12 gives
    // 156.
    for (const Vec3 place : {Vec3{11, 0, 16}, Vec3{-12, 0, 19}})
        tableau.AddPlayer(Gear::Fielder, kBowlingTeam, "ready", 0, place, 180 + 2 * place.x);
    return tableau.Take();
}

Bitmap TakeBowlingStill() {
    Tableau tableau({0.1F, 6.5F, 16.6F}, {0.1F, 0, -5.6F}, 14);
    tableau.KeepOnlyTheField();
    tableau.AddPlayer(Gear::Batsman, kBattingTeam, "guard", 0, {-0.3F, 0, -8.9F}, 0);
    return tableau.Take();
}

} // namespace

Texture BattingStill() {
    return {"Textures/BattingStill", TakeBattingStill};
}

Texture BowlingStill() {
    return {"Textures/BowlingStill", TakeBowlingStill};
}

} // namespace dm::art
