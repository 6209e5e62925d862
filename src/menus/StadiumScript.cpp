/*
 * Looks up the chosen venue in a table as the scene wakes, gives the stadium, grass and ropes its
 * look, and writes its two field measures back into GameManager.
 */
#include "menus/StadiumScript.h"

#include "platform/Platform.h"
#include "state/GameManager.h"
#include "state/Venues.h"

namespace dm {

namespace {

struct Dressing {
    const char* stadium;
    Color grass;
    Vec3 ropeScale;
    float venueRadius;
    float fieldSize;
};

constexpr Color kLush{0.443F, 0.506F, 0.427F};
constexpr Color kDry{0.647F, 0.549F, 0.494F};
constexpr Vec3 kSmall{1, 1, 1};
constexpr Vec3 kMedium{1.06F, 1.06F, 1.06F};
constexpr Vec3 kLarge{1.12F, 1.1F, 1.12F};
constexpr Vec2 kGrassTiling{12, 12};

// Indexed by `GameManager::venue`, so the rows must keep the order of the venue numbers. Venue 2,
// for example, gets dry grass and a field size of 52.7.
constexpr Dressing kVenues[kVenueCount] = {
    {"Textures/StadiumA", kLush, kSmall, 67.9F, 46.9F},
    {"Textures/StadiumB", kLush, kMedium, 71.9F, 52.7F},
    {"Textures/StadiumC", kDry, kMedium, 71.9F, 52.7F},
    {"Textures/StadiumD", kLush, kLarge, 76.2F, 58.8F},
    {"Textures/StadiumCNight", kDry, kMedium, 71.9F, 52.7F},
    {"Textures/StadiumDNight", kLush, kLarge, 76.2F, 58.9F},
    {"Textures/StadiumE", kLush, kLarge, 76.2F, 58.9F},
};

} // namespace

void StadiumScript::Wake() {
    GameManager& game = GameManager::Instance();
    // Comes before the range check, so the grass is tiled even for an unknown venue, which leaves
    // everything else untouched.
    grass->tiling = kGrassTiling;
    if (game.venue < 0 || game.venue >= kVenueCount) return;

    const Dressing& venue = kVenues[game.venue];
    stadiumTexture->texture = Texture(venue.stadium);
    grass->tint = venue.grass;
    for (const Ref<SceneObject>& rope : {boundryRope, boundryRopeB, boundryRopeC})
        rope->SetLocalScale(venue.ropeScale);
    game.venueRadius = venue.venueRadius;
    game.fieldSize = venue.fieldSize;
}

} // namespace dm
