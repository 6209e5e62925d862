#pragma once

#include "platform/ui/Widgets.h"
#include "scenes/kit/Skins.h"

#include <string>
#include <vector>

// Each `Add` of the kit makes a named child of `parent` in that place. The bot finds widgets by these names.
namespace dm::scenes {

using ui::At;
using ui::Between;
using ui::Bottom;
using ui::Column;
using ui::Fixed;
using ui::Grid;
using ui::Left;
using ui::Place;
using ui::Right;
using ui::Row;
using ui::Share;
using ui::Stretch;
using ui::Top;

/// In the middle, or in a row or column wherever its turn comes.
constexpr Place Square(float side) {
    return {Fixed(side), Fixed(side)};
}
constexpr Place Inset(float margin) {
    return {Stretch(margin), Stretch(margin)};
}
/// The full width: a column's child.
constexpr Place Tall(float height) {
    return {Stretch(), Fixed(height)};
}
/// The full height: a row's child.
constexpr Place Wide(float width) {
    return {Fixed(width), Stretch()};
}

ui::Canvas& AddCanvas(std::string name);
/// An unseen rectangle: a holder of others, or a gap in a row or column.
SceneObject& AddBox(SceneObject& parent, std::string name, Place place = {}, ui::Flow flow = {});
ui::Frame& FrameOf(const SceneObject& box);

ui::Image& AddImage(SceneObject& parent, std::string name, Sprite sprite, Place place = {},
                    Color color = kWhite);
/// In the middle of `holder`, in which it shrinks from `size` with its proportions kept.
ui::Image& AddShrinkingImage(SceneObject& holder, std::string name, Sprite sprite, Vec2 size);
ui::Image& AddIcon(SceneObject& parent, const std::string& icon, Place place = {}, Color color = kWhite);
ui::Text& AddText(SceneObject& parent, std::string name, std::string text, const ui::TextStyle& style,
                  Place place = {});

/// A tinted shape that holds others.
SceneObject& AddPlate(SceneObject& parent, std::string name, Sprite shape, Color color, Place place = {},
                      ui::Flow flow = {});
SceneObject& AddPanel(SceneObject& parent, std::string name, Place place = {}, ui::Flow flow = {});
/// A dark hollow in a panel.
SceneObject& AddWell(SceneObject& parent, std::string name, Place place = {}, ui::Flow flow = {});

/// A framed picture of 16:10 as wide as a screen's column. Further children of `root` lie over it.
struct Postcard {
    SceneObject& root;
    ui::Image& picture;
};
Postcard AddPostcard(SceneObject& column, std::string name);

/// Large words on a slanted band, best about 170 high.
ui::Text& AddBanner(SceneObject& parent, std::string name, std::string text, Place place,
                    const theme::Tone& tone = theme::kGoldTone);
/// A section's title in a column, with a rule under it.
ui::Text& AddHeading(SceneObject& parent, std::string text);

struct ListRow {
    SceneObject& row;
    ui::Text& label;
    ui::Text& value;
};
/// Row `index` of a striped list in a column; the rows shrink alike where they do not fit.
ListRow AddListRow(SceneObject& list, int index, std::string label = {}, bool numbered = true);

// The player's totals, best about 330 by 108. The text is the number.
ui::Text& AddPointsPill(SceneObject& parent, Place place);
ui::Text& AddRankingPill(SceneObject& parent, Place place);

/// A dark star with a lit one over it, which is the image returned.
ui::Image& AddStar(SceneObject& parent, std::string name, Place place = {});
std::vector<Ref<ui::Image>> AddStars(SceneObject& parent, std::string name, int count, Place place);

/// A row of dots, of which the one at the slider's value, counted from 0, is gold.
ui::Slider& AddPageDots(SceneObject& parent, int count, ui::Span y);

/// A level bar of that height. Its object has the track as its image.
ui::Slider& AddBar(SceneObject& parent, std::string name, Color color, ui::Span x, ui::Span y);

} // namespace dm::scenes
