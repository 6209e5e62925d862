#pragma once

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {
class SceneObject;
}

// What a player would see of the interface, for the bot and the tests. None of it needs a window.
// A path is an object's name, after any of its ancestors' where that is needed: "Settings/Back".
namespace dm::ui {

struct Sighting {
    Ref<SceneObject> object;
    std::string path; ///< from its canvas down
    Vec2 centre{0};   ///< in touch coordinates: from the bottom left, y up
    Vec2 size{0};
    bool interactable = false; ///< it is a control that would answer
    bool onTop = false;        ///< nothing in front of it takes a touch at its centre

    bool CanBeTapped() const { return interactable && onTop; }
};

/// The object if it is active, not faded out, has its centre on the screen and, where it is a text or an
/// image, is enabled. Of several that match, the frontmost.
std::optional<Sighting> Find(std::string_view path);
/// Found, and not behind a panel or overlay.
bool IsShowing(std::string_view path);
/// Where to tap the control, if a tap would work now.
std::optional<Vec2> TapPoint(std::string_view path);
/// Every control that a tap would work on now, back to front.
std::vector<Sighting> TappableControls();

/// What that text says; empty when it is not found.
std::string ReadText(std::string_view path);
/// Every text that is showing and not empty, back to front.
std::vector<std::string> VisibleTexts();

} // namespace dm::ui
