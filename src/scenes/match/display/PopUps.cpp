/*
 * Composes the pictures for a ball's outcome and for the rules that change runs or balls, and
 * builds the pop-up that shows them. The pop-up holds four hidden images: the outcome, a duck and
 * two rule lines beneath. UIScript keeps the outcome sprites and all four images, while
 * RulePictures keeps the rule sprites and shares the two rule images with it. The sprites are
 * composed before the code that reads them, namely the outcome's repertoire and the blank that the
 * rule images start with.
 */
#include "match/RulePictures.h"
#include "scenes/match/display/Panels.h"

namespace dm::scenes::display {
namespace {

using namespace theme;
using skins::Layer;

// The result pictures are laid out in these units, whatever size they are shown at.
constexpr Vec2 kPictureSize{480, 440};
/// Small enough to stay clear of the umpire's signal.
constexpr Vec2 kShownSize = kPictureSize * 0.85F;
constexpr Vec2 kRuleSize{340, 104};

Layer Numeral(const std::string& digit, float size, Place place) {
    ui::TextStyle style = kLogo.Sized(size);
    style.outline = style.drop = size / 26;
    return {.place = place, .words = digit, .style = style};
}

// Draws a plain disc with the digit and a small banner, for runs that are no boundary. The dark
// disc is 24 wider than the coloured one and starts 12 higher, which leaves an even rim of 12.
// Only a single run takes the singular word.
Sprite RunsPicture(int runs) {
    const std::string digit = std::to_string(runs);
    return skins::Composed("runs " + digit, kPictureSize,
                           {{{Fixed(264), Top(70, 264)}, skins::Disc(), kPlate},
                            {{Fixed(240), Top(82, 240)}, skins::RoundFace(kTealTone)},
                            Numeral(digit, 200, {Stretch(), Top(86, 200)}),
                            {{Fixed(220), Top(288, 84)}, skins::Banner(kNavyTone)},
                            {.place = {Fixed(170), Top(290, 72)},
                             .words = runs == 1 ? "Run" : "Runs",
                             .style = kBanner.Sized(66).Colored(kWhite)}});
}

/// A starburst with `middle` on it and a word across its foot.
Sprite BurstPicture(const char* word, const Tone& tone, Layer middle) {
    // Squares of different sizes share a centre 200 from the top, so each pair of layers shows an
    // even edge: 14 of ink around the gold burst, and 10 around the round face.
    const auto centred = [](float side) { return Place{Fixed(side), At(0, side, 200)}; };
    return skins::Composed(std::string("burst ") + word, kPictureSize,
                           {{centred(400), Sprite("burst"), kInk},
                            {centred(372), Sprite("burst"), kGold},
                            {centred(276), skins::Disc(), kInk},
                            {centred(256), skins::RoundFace(tone)},
                            std::move(middle),
                            {{Fixed(400), Bottom(0, 136)}, skins::Banner(tone)},
                            {.place = {Fixed(320), Bottom(12, 120)},
                             .words = word,
                             .style = kShout.Sized(116).Colored(kWhite)}});
}

// Runs of one to three get the plain disc; a four, a six and a wicket get the starburst, each with
// its own tone.
void ChooseResultSprites(UIScript& script) {
    constexpr Place kNumeral{Stretch(), Top(76, 232)};
    script.oneUI = RunsPicture(1);
    script.twoUI = RunsPicture(2);
    script.threeUI = RunsPicture(3);
    script.fourUI = BurstPicture("Four!", kBlueTone, Numeral("4", 236, kNumeral));
    script.sixUI = BurstPicture("Six!", kPurpleTone, Numeral("6", 236, kNumeral));
    script.outUI = BurstPicture("Out!", kRedTone, {{Fixed(180), Top(108, 180)}, Sprite("broken-wicket")});
}

Sprite RulePicture(const char* words, const Tone& tone) {
    return skins::Composed(std::string("rule ") + words, kRuleSize,
                           {{{}, skins::Banner(tone)},
                            {{Left(30, 56), Fixed(56, -5)}, skins::Icon("fence")},
                            {.place = {Stretch(96, 26), Stretch(4, 14)},
                             .words = words,
                             .style = kBanner.Sized(72).Colored(kWhite)}});
}

// The tone tells the effect: red takes runs and green gives them, blue gives a ball and purple
// takes balls away. The blank has the size of the others but no layers, so it shows nothing.
void ChooseRuleSprites(RulePictures& rules) {
    rules.minus1UI = RulePicture("-1 run", kRedTone);
    rules.minus2UI = RulePicture("-2 runs", kRedTone);
    rules.minus4UI = RulePicture("-4 runs", kRedTone);
    rules.plus1UI = RulePicture("+1 run", kGreenTone);
    rules.plus2UI = RulePicture("+2 runs", kGreenTone);
    rules.oneMoreDUI = RulePicture("+1 ball", kBlueTone);
    rules.twoLessDUI = RulePicture("-2 balls", kPurpleTone);
    rules.treeLessDUI = RulePicture("-3 balls", kPurpleTone);
    rules.blank = skins::Composed("blank", kRuleSize, {});
}

// The delay staggers the entrance: the outcome comes at once, the first rule after 0.15 seconds,
// the duck after 0.2 and the second rule after 0.3.
ui::Image& AddPopping(SceneObject& parent, const char* name, Sprite sprite, Place place, float delaySeconds) {
    ui::Image& picture = AddImage(parent, name, std::move(sprite), place);
    picture.motion = motions::Pop(delaySeconds);
    picture.Hide();
    return picture;
}

} // namespace

void AddPopUps(const Display& display) {
    UIScript& script = display.script;
    SceneObject& popUp = AddBox(display.canvas, "PopUp", {Fixed(kShownSize.x), Top(284, kShownSize.y)});
    // The children are placed in the picture's 480 by 440, although the box itself is only 408 by
    // 374.
    FrameOf(popUp).designSize = kPictureSize;
    FrameOf(popUp).landscapePlace = {At(0.7F, kShownSize.x), Top(170, kShownSize.y)};
    script.runsImg = AddPopping(popUp, "Outcome", {}, {}, 0);
    script.duckImg = AddPopping(popUp, "Duck", Sprite("duck"), {Right(-70, 180), Top(10, 180)}, 0.2F);
    ChooseResultSprites(script);
    script.runsImg->repertoire = {script.oneUI,  script.twoUI, script.threeUI,
                                  script.fourUI, script.sixUI, script.outUI};

    auto& rules = popUp.Add<RulePictures>();
    ChooseRuleSprites(rules);
    // Gives a place that hangs under the box, with its top edge `gap` below the box's foot. The
    // negative offset is what takes it outside.
    const auto below = [](float gap) {
        return Place{Fixed(kRuleSize.x), Bottom(-gap - kRuleSize.y, kRuleSize.y)};
    };
    // The first rule covers 16 to 120 below the box. The second has a gap of 28 + 104 = 132, which
    // leaves 12 between them.
    rules.ruleAImg = script.ruleAImg = AddPopping(popUp, "RuleA", rules.blank, below(16), 0.15F);
    rules.rulesBImg = script.rulesBImg =
        AddPopping(popUp, "RuleB", rules.blank, below(28 + kRuleSize.y), 0.3F);
    display.stage.referee->rulePictures = rules;
}

} // namespace dm::scenes::display
