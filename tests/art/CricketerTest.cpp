/*
 * Checks the cricketers' art: that kits, badges and bats all have different pictures, that the
 * body meshes for five kinds of gear have sane sizes and normals, and that look codes from -1 to 8
 * give an existing skin texture and the expected facial hair.
 */
#include "art/Art.h"
#include "art/Bats.h"
#include "art/Kits.h"
#include "art/figure/Body.h"
#include "match/PlayerLooks.h"
#include "scenes/Player.h"
#include "state/TeamTable.h"
#include "support/EngineTest.h"

#include <set>

namespace dm::art {
namespace {

/// Empty if the texture does not exist.
std::string Pixels(const Texture& texture) {
    const Bitmap picture = texture.Load();
    return {picture.Bytes(), picture.Bytes() + picture.Width() * picture.Height() * 4};
}

TEST(Wardrobe, EveryTeamAndEveryBatHasAPictureOfItsOwn) {
    RegisterArt();
    std::set<std::string> pictures{""};
    for (int team = 1; team <= kTeamCount; ++team) {
        EXPECT_EQ(TeamKit(team).Path(), TeamByNumber(team).kit);
        // `insert` reports false for bytes already in the set, which kits, badges and bats share,
        // so a badge may not copy a kit either.
        EXPECT_TRUE(pictures.insert(Pixels(TeamKit(team))).second) << team;
        EXPECT_TRUE(pictures.insert(Pixels(TeamBadge(team))).second) << team;
    }
    EXPECT_EQ(BatTexturePaths().size(), 31U);
    for (const std::string& path : BatTexturePaths())
        EXPECT_TRUE(pictures.insert(Pixels(Texture(path))).second) << path;
}

TEST(Wardrobe, BodiesAreSoundMeshes) {
    for (const Gear gear : {Gear::Batsman, Gear::Bowler, Gear::Fielder, Gear::Keeper, Gear::Umpire}) {
        const Mesh body = MakeClothes(gear).Add(MakeBareParts(gear));
        // A vertex that is not a number fails too, because its comparisons are false.
        for (const Vertex& vertex : body.vertices)
            ASSERT_TRUE(Length(vertex.position) < 2 && std::abs(Length(vertex.normal) - 1) < 0.01F)
                << int(gear);
    }
}

using PlayerLooksTest = test::EngineTest;

TEST_F(PlayerLooksTest, EveryCodeDressesThePlayer) {
    for (const Gear gear : {Gear::Fielder, Gear::Keeper}) {
        const scenes::Player player = scenes::BuildPlayer(CreateObject("Player"), {.gear = gear});
        for (int code = -1; code <= 8; ++code) {
            player.looks->Dress(code, code, code);
            EXPECT_TRUE(player.skin->texture.Exists()) << player.skin->texture.Path();
            // Codes 3 and 4 wear the long beard and -1, 1, 7 and 8 the moustache; 0, 2, 5 and 6
            // have neither.
            EXPECT_EQ(player.longBeard->IsActive(), code == 3 || code == 4);
            EXPECT_EQ(player.mustache->IsActive(), code < 0 || code == 1 || code > 6);
        }
    }
}

} // namespace
} // namespace dm::art
