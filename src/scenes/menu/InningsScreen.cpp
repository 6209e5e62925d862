/*
 * Builds the screen where the player chooses to bat, bowl or do both: a postcard of the fixture,
 * three toggles, a panel and a start button. The panel holds two notes and the toss in the same
 * space, one for each toggle, and InningsChoice keeps all three so that it can switch between
 * them. InningsChoice sits on the screen's root and receives the toggles' choices. The start
 * button gets no handler here; it goes back to the caller with the two texts about the pitch.
 */
#include "scenes/menu/InningsScreen.h"

#include "art/Kits.h"
#include "art/Venue.h"
#include "platform/animation/PropAnimator.h"
#include "state/TeamNumbers.h"
#include "state/Venues.h"

namespace dm::scenes {
namespace {

using namespace theme;

constexpr float kCoinSize = 200;
constexpr float kCoinRise = 220;
// A whole number, so that the coin ends its flight flat and at full size.
constexpr float kCoinHalfTurns = 7;

// Puts the pictures into one atlas in venue order, so a cell's index is the venue's number.
Sprite Grounds() {
    std::vector<Sprite> cells;
    cells.reserve(kVenueCount);
    for (int venue = 0; venue < kVenueCount; ++venue)
        cells.push_back(Sprite::FromTexture(art::VenuePicture(venue)));
    return Sprite::Atlas("grounds", std::move(cells));
}

// The name is empty and the badge shows an atlas of teams, so a side means nothing until a team is
// set through the label returned.
TeamLabel AddSide(SceneObject& card, std::string name, ui::Span x) {
    SceneObject& side = AddBox(card, std::move(name), {x, Stretch(20, 110)}, Column(20));
    ui::Image& badge = AddImage(side, "Badge", emblems::TeamBadges(), Square(260));
    return {.name = AddText(side, "Name", "", kShout.Sized(68).Colored(kWhite), Tall(84)), .badge = badge};
}

void AddFixture(SceneObject& column, InningsChoice& choice) {
    const Postcard card = AddPostcard(column, "Fixture");
    card.picture.sprite = Grounds();
    card.picture.color = Color::Hex(0xb4c0dc);
    choice.groundPicture = card.picture;
    // The two sides mirror each other about the middle, 0.03 to 0.45 and 0.55 to 0.97, and leave
    // the tenth between them for the "VS".
    choice.home = AddSide(card.root, "Home", Between(0.03F, 0.45F));
    choice.away = AddSide(card.root, "Away", Between(0.55F, 0.97F));
    AddText(card.root, "Versus", "VS", kShout, {Fixed(160), Fixed(130, -90)});
    SceneObject& plate = AddPlate(card.root, "Plate", skins::Slanted(), kPlate, {Fixed(760), Bottom(36, 84)});
    choice.fixture =
        AddText(plate, "Details", "", kName.Sized(56).Colored(kGoldText), {Stretch(36), Stretch(6)});
}

void AddInningsToggles(SceneObject& column, InningsChoice& choice) {
    constexpr std::array kIcons{"bat", "bat-and-ball", "ball"};
    const auto toggles = AddChoices(column, "Choices", {"Bat only", "Bat and bowl", "Bowl only"}, Tall(220));
    // The index ties label, icon and stored toggle together and is what SetIfBowling receives: 0
    // for bat only, 1 for both, 2 for bowl only. Reordering one list means reordering the others.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        AddIconAboveLabel(*toggles[i], kIcons.at(i));
        choice.choices.at(i) = toggles[i]->OnChosen(choice, &InningsChoice::SetIfBowling, int(i));
    }
}

SceneObject& AddNote(SceneObject& panel, std::string name, Sprite emblem, std::string title,
                     std::string words) {
    SceneObject& note = AddBox(panel, std::move(name), Inset(kMargin), Column(kGap));
    FrameOf(note).motion = motions::FadeIn();
    AddImage(note, "Emblem", std::move(emblem), Square(kCoinSize)).motion = motions::Pop();
    AddText(note, "Title", std::move(title), kHeading.Sized(88).Colored(kGoldText), Tall(88));
    AddText(note, "Words", std::move(words), kSentence.AtTop(), {Stretch(60), Fixed(110)});
    return note;
}

/// It is squashed as it turns over, which only a stretched texture can be.
PropAnimator& AddCoin(SceneObject& panel, SceneObject& holder) {
    const Sprite face = Sprite::FromTexture(Sprite("coin").TextureFor({256, 256}, 1));
    ui::Frame& frame = AddImage(holder, "Coin", face, Square(kCoinSize)).GetFrame();
    // The animator sits on the panel, though it moves the coin inside the holder, so "Tossed" is
    // the panel's parameter.
    auto& flight = panel.Add<PropAnimator>();
    flight.parameter = "Tossed";
    flight.onSeconds = 1;
    flight.show = [&frame](float amount) {
        // The cosine gives the coin's height as it turns, and the floor of 0.1 keeps it from
        // vanishing edge-on. At amount 0.5 it has made 3.5 half turns, the cosine is 0, and the
        // coin is 200 * 0.1 = 20 units high.
        const float squash = std::max(std::abs(std::cos(amount * kCoinHalfTurns * kPi)), 0.1F);
        // A parabola that is 0 at both ends and peaks halfway: 4 * 0.5 * 0.5 * 220 lifts the coin
        // by 220 units.
        frame.place.y = Fixed(kCoinSize * squash, -4 * amount * (1 - amount) * kCoinRise);
    };
    return flight;
}

void AddToss(SceneObject& panel, InningsChoice& choice) {
    SceneObject& toss = AddBox(panel, "Toss", {Stretch(kMargin), Stretch(kGap, kMargin)}, Column(kGap));
    SceneObject& pitch = AddBox(toss, "Pitch", Tall(84), Row(kGap));
    AddText(pitch, "PitchName", "", kName.Left());
    AddText(pitch, "PitchInfo", "", kCaption.Wrapped().Right(), {Share(2)});

    SceneObject& call = AddBox(toss, "Call", {Stretch(), Stretch().UpTo(400)});
    choice.coin = AddCoin(panel, AddBox(call, "Hand", {Left(40, kCoinSize)}));
    // Begins at 280, which leaves 40 units after the coin, whose right edge is at 40 + 200 = 240.
    const ui::Span words = Stretch(kCoinSize + 80, 0);
    choice.tossResult = AddText(call, "TossResult", "", kShout.Sized(124).Left(), {words, Fixed(130, -36)});
    choice.tossResult->motion = motions::Pop();
    choice.tossNote = AddText(call, "TossNote", "", kBody.Sized(44).Left(), {words, Fixed(56, 66)});

    const auto order = AddChoices(toss, "Order", {"Bat first", "Bowl first"}, Tall(140));
    // TossDecision receives 0 for batting first and 1 for bowling first, in the order of the
    // labels above.
    choice.batFirst = order[0]->OnChosen(choice, &InningsChoice::TossDecision, 0);
    choice.bowlFirst = order[1]->OnChosen(choice, &InningsChoice::TossDecision, 1);
    // The other captain's choice must still show when the player cannot change it.
    for (const auto& toggle : order) toggle->Object().FindChild("Lit")->Get<ui::Image>()->greyedSprite = {};
    choice.TossPanel = toss;
}

} // namespace

InningsScreen AddInningsScreen(SceneObject& parent) {
    const Screen screen = AddScreen(parent, "Innings", "Bat or bowl");
    // Must exist before the builders below, which store their parts in it.
    auto& choice = screen.root.Add<InningsChoice>();
    AddFixture(screen.content, choice);
    AddInningsToggles(screen.content, choice);

    SceneObject& panel = AddPanel(screen.content, "Outlook");
    choice.batOnlyNote =
        AddNote(panel, "BatOnly", skins::Badge("bat", kBlueTone), "Chase the target",
                "Their total is on the board. Pass it before your overs or your wickets run out.");
    choice.bowlOnlyNote = AddNote(panel, "BowlOnly", skins::Badge("ball", kRedTone), "Defend the total",
                                  "Your runs are on the board. Bowl them out, or keep them short of it.");
    AddToss(panel, choice);
    choice.startGame = AddMainButton(screen.content, "Start", "Start", Tall(kButtonHeight));
    // The two texts are looked up by the names AddToss gives them, inside Pitch within Toss.
    // Rename them in both places, and keep this after AddToss.
    return {screen, choice, *choice.startGame, *panel.FindChild("PitchName")->Get<ui::Text>(),
            *panel.FindChild("PitchInfo")->Get<ui::Text>()};
}

} // namespace dm::scenes
