#pragma once

#include "platform/render/Lettering.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/Widget.h"

#include <string>
#include <vector>

namespace dm::ui {

/// Lines of one size that fit a box. All lengths are pixels.
struct FittedText {
    Lettering lettering;
    std::vector<std::string> lines;

    float LinePitch() const;
    /// What the letters cover, outline and drop included.
    Vec2 Extent() const;
};

/// Breaks `text` into lines at the largest size, up to the style's, at which it fits `room`.
FittedText FitText(const std::string& text, const TextStyle& style, Vec2 room, float pixelsPerUnit);

/// Draws a text, and keeps its fitted lines until the text, its style or its size on the screen changes.
class TextBlock {
public:
    void Draw(Painter& painter, const Surface& surface, const std::string& text, const TextStyle& style);

private:
    struct Request {
        std::string text;
        TextStyle style;
        Vec2 room{0};

        bool operator==(const Request&) const = default;
    };
    struct Line {
        Texture texture;
        Box box; ///< in pixels from the room's corner
    };

    void Set(float pixelsPerUnit);

    Request request;
    std::vector<Line> lines;
};

} // namespace dm::ui
