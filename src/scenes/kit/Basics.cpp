/*
 * Supplies the building blocks from which the screens are put together. Everything starts from
 * AddBox, which makes a child with a Frame; images, texts and plates are such boxes with one more
 * component, and the larger pieces are combinations of those. Functions tend to return the part a
 * caller will change later, such as the figure in a pill, and not the box around it. Pieces that
 * overlap depend on the order of the calls, as later children lie over earlier ones.
 */
#include "scenes/kit/Basics.h"

#include "platform/scene/Scene.h"

#include <fmt/core.h>

namespace dm::scenes {
namespace {

using namespace theme;

// Made for a height of 108: the emblem of 74 with 17 on either side fills the round end exactly,
// and the texts begin at 108. The figure starts empty, and is returned for the caller to fill.
ui::Text& AddTotalPill(SceneObject& parent, const std::string& name, const std::string& caption,
                       const std::string& emblem, Color color, Place place) {
    SceneObject& pill = AddPlate(parent, name + "Pill", skins::Pill(108), kPlate, place);
    AddImage(pill, "Emblem", Sprite(emblem), {Left(17, 74), Fixed(74)});
    AddText(pill, "Caption", caption, kCaption.Sized(27).Left(), {Stretch(108, 20), Fixed(34, -23)});
    return AddText(pill, name, "", kName.Sized(54).Colored(color).Left(), {Stretch(108, 28), Fixed(50, 18)});
}

} // namespace

ui::Canvas& AddCanvas(std::string name) {
    return CreateObject(std::move(name)).Add<ui::Canvas>();
}

SceneObject& AddBox(SceneObject& parent, std::string name, Place place, ui::Flow flow) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.Add<ui::Frame>(place, flow);
    return box;
}

// Needs an object that has a Frame, as those from AddBox do; the result is dereferenced without a
// check.
ui::Frame& FrameOf(const SceneObject& box) {
    return *box.Get<ui::Frame>();
}

ui::Image& AddImage(SceneObject& parent, std::string name, Sprite sprite, Place place, Color color) {
    return AddBox(parent, std::move(name), place).Add<ui::Image>(std::move(sprite), color);
}

// Sets the design size on the holder, not on the image, so a holder suits one such picture: a
// second call would replace the size of the first.
ui::Image& AddShrinkingImage(SceneObject& holder, std::string name, Sprite sprite, Vec2 size) {
    FrameOf(holder).designSize = size;
    return AddImage(holder, std::move(name), std::move(sprite), {Fixed(size.x), Fixed(size.y)});
}

ui::Image& AddIcon(SceneObject& parent, const std::string& icon, Place place, Color color) {
    return AddImage(parent, "Icon", skins::Icon(icon), place, color);
}

ui::Text& AddText(SceneObject& parent, std::string name, std::string text, const ui::TextStyle& style,
                  Place place) {
    return AddBox(parent, std::move(name), place).Add<ui::Text>(std::move(text), style);
}

SceneObject& AddPlate(SceneObject& parent, std::string name, Sprite shape, Color color, Place place,
                      ui::Flow flow) {
    SceneObject& plate = AddBox(parent, std::move(name), place, flow);
    plate.Add<ui::Image>(std::move(shape), color);
    return plate;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, Place place, ui::Flow flow) {
    return AddPlate(parent, std::move(name), skins::Panel(), kWhite, place, flow);
}

SceneObject& AddWell(SceneObject& parent, std::string name, Place place, ui::Flow flow) {
    return AddPlate(parent, std::move(name), skins::Rounded(), kInk, place, flow);
}

Postcard AddPostcard(SceneObject& column, std::string name) {
    static constexpr float kBorder = 12; // wide enough to hide the picture's square corners
    // A stroke lies half on either side of its path, so the rectangle is inset by 6 for a stroke
    // of 12 to cover exactly the outer 12. It is drawn in white so that the image's tint alone
    // sets the colour.
    const Sprite border = Sprite::Shaped("postcard border", [](Vec2 size) {
        return fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" fill="none" )"
                           R"(stroke="#fff" stroke-width="{4}"/>)",
                           kBorder / 2, size.x - kBorder, size.y - kBorder, kRadius, kBorder);
    });
    SceneObject& root = AddPlate(column, std::move(name), skins::Rounded(kPanelRadius), kInk, Tall(636));
    // Inset by 10 under a border of 12, so the picture runs 2 beneath it and no gap shows at the
    // edge.
    ui::Image& picture = AddImage(root, "Picture", {}, Inset(kBorder - 2));
    AddImage(root, "Border", border, {}, kLine);
    return {root, picture};
}

// Returns the words. To move or animate the whole banner, take their parent, which is the band.
ui::Text& AddBanner(SceneObject& parent, std::string name, std::string text, Place place, const Tone& tone) {
    SceneObject& band = AddPlate(parent, name + "Banner", skins::Banner(tone), kWhite, place);
    return AddText(band, std::move(name), std::move(text), kBanner.Colored(tone.label),
                   {Stretch(56), Stretch(16, 16 + kLip)});
}

ui::Text& AddHeading(SceneObject& parent, std::string text) {
    SceneObject& heading = AddBox(parent, "Heading", Tall(72));
    AddImage(heading, "Rule", {}, {Stretch(), Bottom(0, 3)}, kLine);
    return AddText(heading, "Words", std::move(text), kName.Sized(54).Colored(kGoldText).Left(),
                   {Stretch(4), Stretch(0, 8)});
}

// The index counts from 0 and the shown number from 1: index 0 gives "Row1", striped. The label
// has the left 68 percent and the value the rest, so in a row 1000 wide the value runs from 688 to
// 966.
ListRow AddListRow(SceneObject& list, int index, std::string label, bool numbered) {
    const std::string number = std::to_string(index + 1);
    SceneObject& row =
        AddPlate(list, "Row" + number, skins::Rounded(14), index % 2 == 0 ? kRow : kClear, Tall(kRowHeight));
    if (numbered) AddText(row, "Number", number, kName.Sized(40).Colored(kMuted), {Left(20, 62), Stretch(4)});
    const ui::Span labelSpan{0, 0.68F, numbered ? 100.0F : 32.0F};
    return {row, AddText(row, "Label", std::move(label), kBody.Left(), {labelSpan, Stretch(4)}),
            AddText(row, "Value", "", kName.Sized(58).Right(), {{0.68F, 1, 8, -34}, Stretch(4)})};
}

ui::Text& AddPointsPill(SceneObject& parent, Place place) {
    return AddTotalPill(parent, "Points", "Awesome points", "coin", kGoldText, place);
}

ui::Text& AddRankingPill(SceneObject& parent, Place place) {
    return AddTotalPill(parent, "Ranking", "Ranking", "ranking", kWhite, place);
}

// The unlit star is the socket and stays in place; the lit one returned lies over it, so hiding
// that shows the star as not won.
ui::Image& AddStar(SceneObject& parent, std::string name, Place place) {
    SceneObject& socket = AddPlate(parent, name + "Socket", Sprite("star-unlit"), kWhite, place);
    return AddImage(socket, std::move(name), Sprite("star-lit"));
}

std::vector<Ref<ui::Image>> AddStars(SceneObject& parent, std::string name, int count, Place place) {
    SceneObject& row = AddBox(parent, std::move(name), place, Row(6));
    std::vector<Ref<ui::Image>> stars;
    for (int star = 1; star <= count; ++star) stars.emplace_back(AddStar(row, "Star" + std::to_string(star)));
    return stars;
}

// Needs a count of at least 2, because the dots are placed by dividing by count - 1. Four dots
// make a row 132 wide, with dots at 0, 44, 88 and 132.
ui::Slider& AddPageDots(SceneObject& parent, int count, ui::Span y) {
    constexpr float kSpacing = 44;
    const auto last = float(count - 1);
    SceneObject& row = AddBox(parent, "PageDots", {Fixed(kSpacing * last), y});
    for (int dot = 0; dot < count; ++dot)
        AddImage(row, "Dot", skins::Disc(), {At(float(dot) / last, 18), Fixed(18)}, kLine);
    auto& slider = row.Add<ui::Slider>();
    // The slider's end is the last dot's index, so its value can be the page's index, counted from
    // 0. The handle is added after the dots to lie over them.
    slider.maximum = last;
    slider.handle = AddImage(row, "Current", skins::Disc(), Square(26), kGold).GetFrame();
    return slider;
}

ui::Slider& AddBar(SceneObject& parent, std::string name, Color color, ui::Span x, ui::Span y) {
    // A pill needs its height, which is known when the span is fixed: offsets 10 and 30 give 20. A
    // stretching span has none yet, so it gets plain rounded corners. Track and fill share the
    // shape, so that a full bar covers its track.
    const Sprite shape = y.IsFixed() ? skins::Pill(y.endOffset - y.startOffset) : skins::Rounded(12);
    SceneObject& track = AddPlate(parent, std::move(name), shape, kLine, {x, y});
    auto& slider = track.Add<ui::Slider>();
    slider.fill = AddImage(track, "Fill", shape, {}, color);
    return slider;
}

} // namespace dm::scenes
