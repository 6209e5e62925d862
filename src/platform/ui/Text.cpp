/*
 * Hands a widget's words to text blocks at every draw. The blocks compare what they get with what
 * they last set, so a changed content or style needs no notice here.
 */
#include "platform/ui/Text.h"

#include "platform/ui/TextBlock.h"

namespace dm::ui {
namespace {

constexpr float kGreyedAlpha = 0.6F;
/// The share of the box that a figure takes above its caption.
constexpr float kFigureShare = 0.64F;

TextBlock& Made(std::unique_ptr<TextBlock>& block) {
    if (!block) block = std::make_unique<TextBlock>();
    return *block;
}

} // namespace

Text::Text(std::string content, TextStyle style) : style(style), content(std::move(content)) {}

Text::~Text() = default;

void Text::SetText(std::string text) {
    // The same words set again must not keep restarting the motion.
    if (text == content) return;
    content = std::move(text);
    RestartMotion();
}

void Text::Draw(Painter& painter, const Surface& surface) {
    if (content.empty()) return;
    Surface part = surface;
    if (surface.greyed) part.tint.a *= kGreyedAlpha;

    const auto space = content.find(' ');
    // Only the first space splits: "12 not out" is the figure "12" over the caption "not out",
    // while "12" alone fills the whole box.
    if (!captionStyle || space == std::string::npos) {
        Made(block).Draw(painter, part, content, style);
        return;
    }
    part.box = Place{.y = Between(0, kFigureShare)}.Within(surface.box);
    Made(block).Draw(painter, part, content.substr(0, space), style);
    part.box = Place{.y = Between(kFigureShare, 1)}.Within(surface.box);
    Made(caption).Draw(painter, part, content.substr(space + 1), *captionStyle);
}

void DrawLabel(Painter& painter, const Box& box, const std::string& text, const TextStyle& style) {
    TextBlock{}.Draw(painter, {.box = box}, text, style);
}

} // namespace dm::ui
