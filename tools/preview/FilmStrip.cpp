/*
 * Renders posed figures through the game's own engine and lays the pictures out on sheets. A
 * Studio puts one figure, the ground, a light and a camera into the current scene, and each Shoot
 * sets a pose and a view before its screenshot. The sheets reuse a single Studio for all their
 * pictures, changing only looks, pose and view. FindOverreach stands apart: it solves skeletons
 * from the clip and draws nothing. An engine must be current before a Studio is made.
 */
#include "FilmStrip.h"

#include "art/Bats.h"
#include "art/Kits.h"
#include "match/PlayerLooks.h"
#include "platform/Engine.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/Figure.h"
#include "platform/render/Lettering.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "scenes/Player.h"
#include "state/TeamNumbers.h"

#include <fmt/core.h>

namespace dm::preview {

// Values left out take the defaults of View. Only \"wide\" and \"head\" change the framing:
// \"head\" shows 0.7 m round a point 1.62 m up.
const std::map<std::string, View> kViews{
    {"front", {0, 8}},
    {"quarter", {40, 10}},
    {"side", {90, 4}},
    {"left", {-90, 4}},
    {"back", {180, 8}},
    {"above", {0, 30}},
    {"wide", {0, 8, 1.15F, 3.6F}},
    {"head", {25, 4, 1.62F, 0.7F}},
};

namespace {

// The camera keeps this distance in every view; a smaller span narrows the lens and does not bring
// the camera closer.
constexpr float kCameraDistance = 8;
// Shortfalls up to 1.5 cm are not reported by FindOverreach.
constexpr float kReachTolerance = 0.015F;
constexpr Color kBackdrop = Color::Hex(0xa9dcfa);

/// Half-metre checks, against which a sliding foot shows.
Mesh CheckedGround() {
    // Counted in checks, so the ground runs from -4 m to 4 m on both axes.
    constexpr int kHalfWidth = 8;
    constexpr float kCheck = 0.5F;
    Mesh ground;
    // For negative odd sums the remainder is -1, not 1, so the colour test compares with 0 and the
    // pattern runs on unbroken through the origin.
    for (int x = -kHalfWidth; x < kHalfWidth; ++x)
        for (int z = -kHalfWidth; z < kHalfWidth; ++z)
            ground.Add(shapes::Quad({0, 0, kCheck}, {kCheck, 0, kCheck}, {kCheck, 0, 0}, {0, 0, 0})
                           .Move(Vec3{x, 0, z} * kCheck)
                           .Paint(Color::Hex((x + z) % 2 == 0 ? 0x58a83c : 0x69b641)));
    return ground;
}

/// A figure on checked ground with a camera on him.
class Studio {
public:
    explicit Studio(art::Gear gear) : player(scenes::BuildPlayer(CreateObject("Model"), {.gear = gear})) {
        // Without an animator the figure keeps the stillPose that Shoot gives it.
        player.figure->animator = nullptr;
        auto& ground = CreateObject("Ground");
        ground.Add<MeshRenderer>(Model{"CheckedGround", CheckedGround},
                                 MakeMaterial({.shading = Shading::Decal}));
        Lighting& lighting = ground.Add<SceneLighting>().lighting;
        lighting.background = kBackdrop;
        lighting.towardsSun = glm::normalize(Vec3{0.45F, 0.72F, 0.5F});
        lighting.shadowLights = {lighting.towardsSun};
        Engine::Current().Tick();
    }

    Bitmap Shoot(const Pose& pose, const View& view, int width, int height) {
        // The centre moves forward in proportion to the span: 0.15 m at the default 2.9 m, but
        // under 0.04 m for \"head\".
        const Vec3 centre{0, view.height, 0.15F * view.span / 2.9F};
        // This points from the figure to the camera, so the minus sign lifts the camera for a
        // positive elevation.
        const Vec3 away = FromEuler({-view.elevation, view.bearing, 0}) * kForward;
        camera.Object().SetPosition(centre + away * kCameraDistance).LookAt(centre);
        // Half the span over the distance gives half the angle. For 2.9 m that is atan(1.45 / 8),
        // so the whole angle is about 20.5 degrees, and the span fits the picture's height exactly
        // at the centre.
        camera.fieldOfView = 2 * Degrees(std::atan(view.span / 2 / kCameraDistance));
        player.figure->stillPose = pose;
        return Screenshot(width, height);
    }

    const scenes::Player player;

private:
    Camera& camera = CreateObject("Camera").Add<Camera>();
};

std::vector<float> FrameTimes(const Clip& clip, const FilmStripOptions& options) {
    if (!options.times.empty()) return options.times;
    // A loop's end equals its start, so it is left out: 8 frames of a one-second loop stop at
    // 0.875 s. Other clips divide by 7 and end on their last moment. The lower bound of 1 avoids
    // dividing by zero for a single frame.
    const int steps = std::max(1, clip.loops ? options.frames : options.frames - 1);
    std::vector<float> times;
    times.reserve(std::size_t(options.frames));
    for (int frame = 0; frame < options.frames; ++frame)
        times.push_back(clip.length * float(frame) / float(steps));
    return times;
}

Bitmap Caption(const std::string& text) {
    return Lettering{.typeface = Typeface::Body, .size = 14, .color = kBlack}.Rasterise(text);
}

// Takes the nearest pixel without blending. Both axes scale by the widths alone, which keeps the
// proportions: 200 by 100 at width 84 becomes 84 by 42, and its last row, 41, reads row 97.
Bitmap Thumbnail(const Texture& texture, int width) {
    const Bitmap picture = texture.Load();
    Bitmap small(width, picture.Height() * width / picture.Width());
    for (int y = 0; y < small.Height(); ++y)
        for (int x = 0; x < width; ++x)
            small.Set(x, y, picture.At(x * picture.Width() / width, y * picture.Width() / width));
    return small;
}

} // namespace

Bitmap DrawFilmStrips(const FilmStripOptions& options) {
    Studio studio(options.gear);
    studio.player.looks->Dress(options.skin, options.beard, 0);
    // An umpire keeps the clothes he was built with, as team kits are for players.
    if (options.gear != art::Gear::Umpire)
        studio.player.clothes->material->texture = art::TeamKit(options.team);

    const int height = options.framePixels;
    const int width = height * 3 / 4;
    // This must match the number of times FrameTimes returns, or frames would fall beyond the
    // sheet or leave it partly bare.
    const int columns = options.times.empty() ? options.frames : int(options.times.size());
    Bitmap sheet(width * columns, height * int(options.clips.size() * options.views.size()), kBackdrop);
    int top = 0;
    for (const std::string& name : options.clips) {
        const Clip& clip = ClipLibrary::Shared().Find(name);
        for (const std::string& view : options.views) {
            int left = 0;
            for (const float time : FrameTimes(clip, options)) {
                // Mirroring acts on the sampled pose, so the clip in the shared library stays
                // unchanged.
                const Pose pose = options.mirror ? Mirrored(clip.Sample(time)) : clip.Sample(time);
                sheet.Draw(studio.Shoot(pose, kViews.at(view), width, height), left, top);
                // Every frame shows its time, but only the first in a row also names the clip.
                sheet.Draw(Caption(fmt::format("{:.2f} {}", time, left == 0 ? name : "")), left + 4, top + 2);
                left += width;
            }
            top += height;
        }
    }
    return sheet;
}

Bitmap DrawWardrobe() {
    constexpr int kColumns = 8;
    constexpr int kWidth = 220;
    constexpr int kHeight = 300;
    constexpr int kBadgeSize = 84;
    Studio studio(art::Gear::Batsman);
    // Three rows of eight leave room for 24 kits, and the fourth row holds the bats and logos.
    Bitmap sheet(kWidth * kColumns, kHeight * 4, kBackdrop);
    for (int index = 0; index < kTeamCount; ++index) {
        // The remainders run through looks at different rates, so neighbouring kits differ in more
        // than their colours.
        studio.player.looks->Dress(index % 4, index % 8, index % 3);
        // Team numbers start at 1, while places on the sheet start at 0.
        studio.player.clothes->material->texture = art::TeamKit(index + 1);
        const int left = index % kColumns * kWidth;
        const int top = index / kColumns * kHeight;
        sheet.Draw(studio.Shoot(Pose{}, {-20, 6, 0.95F, 2.1F}, kWidth, kHeight), left, top);
        sheet.Draw(Thumbnail(art::TeamBadge(index + 1), kBadgeSize), left, top);
    }
    int left = 0;
    for (const std::string& path : art::BatTexturePaths()) {
        sheet.Draw(Thumbnail(Texture(path), 54), left, kHeight * 3);
        // Bats are 54 pixels wide, which leaves a gap of 2.
        left += 56;
    }
    // Logos stand along the bottom edge, 168 pixels apart, so the last begins at 1008 and still
    // fits in the 1760.
    for (int brand = 0; brand <= 6; ++brand)
        sheet.Draw(Thumbnail(art::BatLogo(brand), kBadgeSize), brand * 2 * kBadgeSize,
                   kHeight * 4 - kBadgeSize);
    return sheet;
}

// Samples the clip 60 times a second for each limb and keeps only its worst moment, so a limb
// gives one line at most.
std::vector<std::string> FindOverreach(const std::string& clipName) {
    constexpr std::array kLimbs{"handL", "handR", "footL", "footR"};
    constexpr float kFrame = 1.0F / 60;
    const Clip& clip = ClipLibrary::Shared().Find(clipName);
    std::vector<std::string> lines;
    for (std::size_t limb = 0; limb < kLimbs.size(); ++limb) {
        float worst = 0;
        float worstTime = 0;
        for (float time = 0; time <= clip.length; time += kFrame) {
            const Skeleton skeleton = Solve(clip.Sample(time));
            // The names list hands before feet and left before right, so limb 3, \"footR\", reads
            // footShortfall[1]. Reordering kLimbs would break this.
            const float shortfall = (limb < 2 ? skeleton.handShortfall : skeleton.footShortfall)[limb % 2];
            // The strict comparison keeps the earliest of equally bad moments.
            if (shortfall > worst) std::tie(worst, worstTime) = std::pair{shortfall, time};
        }
        if (worst > kReachTolerance)
            lines.push_back(fmt::format("{}: {} is {:.3f} m out of reach at {:.2f} s", clipName, kLimbs[limb],
                                        worst, worstTime));
    }
    return lines;
}

} // namespace dm::preview
