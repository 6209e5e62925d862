#pragma once

#include "scenes/kit/Basics.h"

namespace dm {
class PropAnimator;
}

namespace dm::scenes {

/// Fills its parent and keeps touches from what is behind it.
SceneObject& AddShade(SceneObject& parent, std::string name, Sprite sprite, Color color = kWhite);
/// The opaque navy background of a screen. It keeps touches from what is behind it.
SceneObject& AddBackdrop(SceneObject& parent, std::string name);
/// An upright page 1080 wide and at least `height` high, which shrinks as a whole on a shorter screen.
SceneObject& AddPage(SceneObject& parent, float height = 1920, ui::Flow flow = {});

/// Ink across the foot of a page, to that height, into which the 3D picture above it fades.
void AddInkFoot(SceneObject& page, float height);

/// A whole opaque screen: a header, and under it a column to fill.
struct Screen {
    SceneObject& root;
    ui::PanelGroup& group;
    ui::Button& back; ///< named "Back"
    ui::Text& title;
    SceneObject& content;
};
Screen AddScreen(SceneObject& parent, std::string name, std::string title);

/// Slides a screen in from the right while the bool `parameter` is `openValue`. It starts closed.
PropAnimator& AddSlide(SceneObject& screen, std::string parameter, bool openValue);

/// A panel in the middle of the dimmed screen, inactive at first.
struct Dialog {
    SceneObject& root;
    ui::Text& title;
    SceneObject& content; ///< a column
    SceneObject& buttons; ///< a row
};
Dialog AddDialog(SceneObject& parent, std::string name, std::string title, float contentHeight);

/// The logo over a ring and two lines of text, on an opaque screen. Its owner turns the ring.
struct LoadingOverlay {
    SceneObject& root;
    ui::Frame& ring;
    ui::Text& headline;
    ui::Text& detail;
};
LoadingOverlay AddLoadingOverlay(SceneObject& parent);

ui::Text& AddLogo(SceneObject& parent, Place place);

} // namespace dm::scenes
