#pragma once

#include "platform/ui/TextStyle.h"
#include "platform/ui/Widget.h"

#include <memory>
#include <optional>
#include <string>

namespace dm::ui {

class TextBlock;

/// Words in a box. They shrink to fit it and are never clipped.
class Text : public Widget {
public:
    explicit Text(std::string content = {}, TextStyle style = {});
    ~Text() override;

    TextStyle style;
    /// When set, what follows the first word goes under it in this style, as a figure's caption.
    std::optional<TextStyle> captionStyle;

    const std::string& Content() const { return content; }
    /// A changed text starts its motion again.
    void SetText(std::string text);
    void SetNumber(int number) { SetText(std::to_string(number)); }

    void Draw(Painter& painter, const Surface& surface) override;

private:
    std::string content;
    std::unique_ptr<TextBlock> block; ///< made when first drawn
    std::unique_ptr<TextBlock> caption;
};

/// Paints a text at once, for an `Overlay` that keeps no widgets.
void DrawLabel(Painter& painter, const Box& box, const std::string& text, const TextStyle& style);

} // namespace dm::ui
