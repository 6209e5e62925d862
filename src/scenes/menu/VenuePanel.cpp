/*
 * Builds the panel for choosing a venue: a postcard, a row with the name between two arrows, four
 * facts and a button to play there. The builders hand the changing parts to the menu, and the
 * texts start empty, to be filled as the choice moves.
 */
#include "art/Venue.h"
#include "scenes/menu/MenuStage.h"
#include "state/Venues.h"

namespace dm::scenes {
namespace {

using namespace theme;
using M = MainMenuScript;

void AddPicture(SceneObject& column, M& menu) {
    const auto postcardOf = [](int venue) { return Sprite::FromTexture(art::VenuePicture(venue)); };
    // Venues 0 to 3 go by their plain numbers and the other three by named constants, so a change
    // in the order of venues has to be carried over here.
    menu.aImage = postcardOf(0);
    menu.bImage = postcardOf(1);
    menu.cImage = postcardOf(2);
    menu.dImage = postcardOf(3);
    menu.cNightImage = postcardOf(kGardenNightVenue);
    menu.dNightImage = postcardOf(kArenaNightVenue);
    menu.eImage = postcardOf(kEdenOvalVenue);

    const Postcard card = AddPostcard(column, "Postcard");
    card.picture.motion = motions::FadeIn();
    menu.venueImg = card.picture;
    menu.moonImg =
        AddImage(card.root, "Moon", skins::Badge("moon", kPurpleTone), {Right(32, 120), Top(32, 120)});
    menu.venueLock = AddLock(card.root, Square(200));
    // One assignment gives both badges the same pop; the lock's is set first and then passed on to
    // the moon.
    menu.moonImg->motion = menu.venueLock->motion = motions::Pop();
}

void AddChooser(SceneObject& column, M& menu) {
    constexpr float kHeight = 150;
    // The order of adding is the order from left to right. The arrows have fixed widths of 136,
    // and the name between them gets no width of its own.
    SceneObject& row = AddBox(column, "Chooser", Tall(kHeight), Row(16));
    AddIconButton(row, "Previous", "back", Wide(136)).OnPress(menu, &M::VenueSelectBack).cue = ui::Cue::Swish;
    menu.pitchName = AddBanner(row, "PitchName", "", {}, kBlueTone);
    menu.pitchName->style.size = 104;
    menu.pitchName->motion = motions::Arrive({60, 0});
    AddIconButton(row, "Forward", "next", Wide(136)).OnPress(menu, &M::VenueSelectForward).cue =
        ui::Cue::Swish;
}

ui::Text& AddFact(SceneObject& panel, std::string name, const char* icon, const Tone& tone,
                  const ui::TextStyle& style) {
    // Builds the row's name from a copy. The move of `name` into the text has to stay after this,
    // as the string can't be relied on once it is moved from.
    SceneObject& row = AddPlate(panel, name + "Row", skins::Rounded(), kRow);
    AddImage(row, "Emblem", skins::Badge(icon, tone), {Left(kGap, 108), Fixed(108)});
    ui::Text& fact = AddText(row, std::move(name), "", style.Left(), {Stretch(160, kGap), Stretch(8)});
    fact.motion = motions::Arrive({40, 0});
    return fact;
}

} // namespace

void AddVenuePanel(const MenuStage& stage) {
    M& menu = stage.menu;
    const Screen screen = AddMenuPanel(stage, panels::kVenue, "Venue", "Pick the venue");
    // Passes the panel to leave first and the one to go back to second. They go as addresses, so
    // they must point to constants that last as long as the button.
    screen.back.OnPress(menu, &M::StepBack, &panels::kVenue, &panels::kTwoTeams);
    AddPicture(screen.content, menu);
    AddChooser(screen.content, menu);

    // The foot keeps an extra `kLip` free on top of the usual gap, so the rows stay clear of the
    // card's lower edge.
    SceneObject& facts = AddBox(AddPanel(screen.content, "Card"), "Facts",
                                {Stretch(kGap), Stretch(kGap, kGap + kLip)}, Column(14));
    menu.pitchType = AddFact(facts, "PitchType", "stumps", kGoldTone, kHeading.Colored(kGoldText));
    menu.spinInfo = AddFact(facts, "SpinInfo", "off-spin", kPurpleTone, kBody.Sized(44));
    menu.swingInfo = AddFact(facts, "SwingInfo", "out-swing", kTealTone, kBody.Sized(44));
    menu.bndrySize = AddFact(facts, "BoundarySize", "boundary", kBlueTone, kName.Sized(58));
    menu.venueButton = AddMainButton(screen.content, "PlayHere", "Play here", Tall(kButtonHeight))
                           .OnPress(menu, &M::VenueCheck);
}

} // namespace dm::scenes
