#pragma once

#include "scenes/kit/Basics.h"

namespace dm::scenes {

/// A button's face: a label, an icon or both, on a tone.
struct ButtonLook {
    std::string label{};
    std::string icon{}; ///< before the label
    theme::Tone tone = theme::kNavyTone;
    float size = 68;      ///< of the label; the icon follows it
    bool onward = false;  ///< an arrow after the label
    bool leading = false; ///< icon and label keep to the left instead of the middle
};

ui::Button& AddButton(SceneObject& parent, std::string name, const ButtonLook& look, Place place = {});
/// The gold button that leads on from a screen.
ui::Button& AddMainButton(SceneObject& parent, std::string name, std::string label, Place place = {});
ui::Button& AddIconButton(SceneObject& parent, std::string name, const std::string& icon, Place place,
                          const theme::Tone& tone = theme::kNavyTone);
/// An icon over a small label, on a navy tile.
ui::Button& AddTileButton(SceneObject& parent, std::string name, const std::string& icon, std::string label,
                          Place place = {});
/// An icon over a small label, on a disc.
ui::Button& AddRoundButton(SceneObject& parent, std::string name, const std::string& icon, std::string label,
                           const theme::Tone& tone, Place place);
/// A bare face, for content of the caller's own.
ui::Button& AddBlankButton(SceneObject& parent, std::string name, const theme::Tone& tone, Place place = {});
/// What a round button shows, without the button.
SceneObject& AddRoundFace(SceneObject& parent, std::string name, const std::string& icon, std::string label,
                          const theme::Tone& tone, Place place = {});

ui::Text& LabelOf(const ui::Control& control);
/// The gold padlock.
ui::Image& AddLock(SceneObject& parent, Place place);

/// A toggle that is gold while on; add content of your own to its object, or give it a label.
ui::Toggle& AddToggle(SceneObject& parent, std::string name, const std::string& label, Place place = {},
                      float labelSize = 56);
/// Moves a tall toggle's label down to make room for an icon.
void AddIconAboveLabel(ui::Toggle& toggle, const std::string& icon);
/// A row of toggles of which one is on, each named as it is labelled. None is on at first.
std::vector<Ref<ui::Toggle>> AddChoices(SceneObject& parent, std::string name,
                                        const std::vector<std::string>& labels, Place place);
/// Choices under a caption, for a column.
std::vector<Ref<ui::Toggle>> AddSetting(SceneObject& parent, std::string name, std::string caption,
                                        const std::vector<std::string>& labels);

} // namespace dm::scenes
