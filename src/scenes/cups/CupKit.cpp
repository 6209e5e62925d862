/*
 * Draws what the cup screens share: a cup's picture and colours, and a team shown either as a line
 * in a list or as a large crest. Both team builders return a TeamLabel, a set of references into
 * the new objects, which the caller keeps to show a team later.
 */
#include "scenes/cups/CupKit.h"

#include "art/Trophies.h"

namespace dm::scenes {
namespace {

using namespace theme;

SceneObject& AddPlayerMark(SceneObject& row) {
    // The blue fill is inset by 4 in the gold plate, which leaves a gold outline. Hidden until the
    // row turns out to be the player's.
    SceneObject& mark = AddPlate(row, "Player", skins::Rounded(14), kGold);
    AddImage(mark, "Fill", skins::Rounded(11), Inset(4), Color::Hex(0x24489a));
    mark.SetActive(false);
    return mark;
}

} // namespace

Sprite TrophySprite(CupMode mode) {
    return Sprite::FromTexture(art::TrophyPicture(art::Trophy(mode)));
}

const Tone& ToneOf(CupMode mode) {
    // In the order of CupMode's values, which index it; at() throws for a value past the fifth.
    static constexpr std::array kTones{kBlueTone, kGreenTone, kRedTone, kTealTone, kPurpleTone};
    return kTones.at(std::size_t(mode));
}

ui::Image& AddTrophyPicture(SceneObject& parent, CupMode mode, Place place, float largest) {
    SceneObject& holder = AddBox(parent, "Trophy", place);
    FrameOf(holder).designSize = Vec2{largest};
    // Added before the picture so that they lie behind it. At a largest size of 760 they span 1292
    // and show all round the trophy.
    AddImage(holder, "Rays", Sprite("rays"), Square(largest * 1.7F), kWhite.WithAlpha(0.22F)).motion =
        motions::Spin(8);
    return AddImage(holder, "Picture", TrophySprite(mode), Square(largest));
}

TeamLabel AddTeamRow(SceneObject& list, std::string name, int place, float height, bool striped) {
    SceneObject& row =
        AddPlate(list, std::move(name), skins::Rounded(14), striped ? kRow : kClear, Tall(height));
    const float badgeSize = height * 0.82F;
    const float indent = place > 0 ? 92 : 14;
    TeamLabel label{.playerMark = AddPlayerMark(row)};
    if (place > 0)
        AddText(row, "Place", std::to_string(place), kName.Sized(44).Colored(kMuted),
                {Left(16, 64), Stretch(4)});
    label.badge = AddImage(row, "Badge", emblems::TeamBadges(), {Left(indent, badgeSize), Fixed(badgeSize)});
    // The name follows the badge: at height 112 and with a place it starts at 92 + 91.84 + 20 =
    // 203.84. The 140 kept free on the right leaves room for a table's points, which need 134.
    label.name = AddText(row, "Name", "", kName.Sized(std::min(60.0F, height * 0.68F)).Left(),
                         {Stretch(indent + badgeSize + 20, place > 0 ? 140 : 16), Stretch(4)});
    return label;
}

TeamLabel AddTeamCrest(SceneObject& parent, std::string name, Place place) {
    SceneObject& crest = AddBox(parent, std::move(name), place, Column(14));
    ui::Image& badge = AddImage(crest, "Badge", emblems::TeamBadges(), Square(210));
    // A crest has no player mark and no points, so those fields stay unset, unlike a row's mark.
    return {AddText(crest, "Name", "To be decided", kName.Sized(60), Tall(64)), badge};
}

void AddCardTitle(SceneObject& card, std::string title, Color color) {
    AddText(AddWell(card, "TitleWell", Tall(76)), "Title", std::move(title), kName.Sized(54).Colored(color),
            Inset(8));
}

} // namespace dm::scenes
