/*
 * Builds buttons and toggles from the kit's images, texts and boxes, and puts the control on the
 * object that carries them. Rectangular buttons go through AddBlankButton, which makes the face,
 * its grey variant and the ui::Button; the caller then lays icon and label on that object.
 * AddRoundButton instead turns what AddRoundFace has made into a button. A toggle holds two
 * complete faces, one for each state, and AddSetting builds on AddChoices, which builds on
 * AddToggle.
 */
#include "scenes/kit/Buttons.h"

namespace dm::scenes {
namespace {

using namespace theme;

/// The widest that the display font's capitals run on average, as a share of its size.
constexpr float kLetterWidth = 0.39F;

/// The part of a button above its lip.
constexpr Place FacePlace(float margin) {
    // The lip is at the foot, so the bottom margin is larger by kLip. That centres content on the
    // face above the lip instead of on the whole sprite.
    return {Stretch(margin), Stretch(6, 6 + kLip)};
}

ui::TextStyle LabelStyle(const Tone& tone, float size) {
    // A white label gets a drop of 3, any other colour none. The outline takes the lip's colour in
    // both cases.
    const bool light = tone.label == kWhite;
    return {.size = size, .color = tone.label, .drop = light ? 3.0F : 0, .outlineColor = tone.lip};
}

void AddContent(SceneObject& button, const ButtonLook& look) {
    SceneObject& row = AddBox(button, "Content", FacePlace(look.leading ? 36 : 28), Row(look.size * 0.3F));
    if (!look.icon.empty()) AddIcon(row, look.icon, Square(look.size * 1.05F), look.tone.label);

    // An unlimited label would take all the width left in the row and push icon and arrow to its
    // ends, away from the centred words. Beside either of them it may therefore grow no wider than
    // its estimated text: four letters at size 100 get 4 * 100 * 0.39 = 156. A leading label needs
    // no limit, as its text starts next to the icon.
    const bool hugged = !look.leading && (look.onward || !look.icon.empty());
    const ui::Span width =
        hugged ? Stretch().UpTo(float(look.label.size()) * look.size * kLetterWidth) : Stretch();
    const ui::TextStyle style = LabelStyle(look.tone, look.size);
    AddText(row, "Label", look.label, look.leading ? style.Left() : style, {width});
    if (look.onward) AddIcon(row, "next", Square(look.size * 0.55F), look.tone.label);
}

} // namespace

ui::Button& AddBlankButton(SceneObject& parent, std::string name, const Tone& tone, Place place) {
    // The button goes on the same object as the face image, so whatever is added to the button's
    // object lies on the face.
    ui::Image& face = AddImage(parent, std::move(name), skins::ButtonFace(tone), place);
    face.greyedSprite = skins::ButtonFace(kGreyTone);
    return face.Object().Add<ui::Button>();
}

ui::Button& AddButton(SceneObject& parent, std::string name, const ButtonLook& look, Place place) {
    ui::Button& button = AddBlankButton(parent, std::move(name), look.tone, place);
    AddContent(button.Object(), look);
    return button;
}

ui::Button& AddMainButton(SceneObject& parent, std::string name, std::string label, Place place) {
    return AddButton(parent, std::move(name),
                     {.label = std::move(label), .tone = kGoldTone, .size = 100, .onward = true}, place);
}

ui::Button& AddIconButton(SceneObject& parent, std::string name, const std::string& icon, Place place,
                          const Tone& tone) {
    ui::Button& button = AddBlankButton(parent, std::move(name), tone, place);
    // The icon moves by half a lip to sit in the middle of the face above the lip.
    AddIcon(button.Object(), icon, {Between(0.24F, 0.76F), {0.24F, 0.76F, -kLip / 2, -kLip / 2}}, tone.label);
    return button;
}

ui::Button& AddTileButton(SceneObject& parent, std::string name, const std::string& icon, std::string label,
                          Place place) {
    ui::Button& button = AddBlankButton(parent, std::move(name), kNavyTone, place);
    // Icon, gap and label need 68 + 12 + 36 = 116, and FacePlace takes 12 and the lip besides, so
    // a tile needs a height of at least 128 + kLip.
    SceneObject& column = AddBox(button.Object(), "Content", FacePlace(10), Column(12));
    AddIcon(column, icon, Square(68), kGoldText);
    AddText(column, "Label", std::move(label), kName.Sized(35), Tall(36));
    return button;
}

SceneObject& AddRoundFace(SceneObject& parent, std::string name, const std::string& icon, std::string label,
                          const Tone& tone, Place place) {
    SceneObject& face = AddPlate(parent, std::move(name), skins::RoundFace(tone), kWhite, place);
    // The places are shares of the disc: at a height of 200 the icon runs from 26 to 118 and the
    // label from 122 to 170.
    AddIcon(face, icon, {Between(0.26F, 0.74F), Between(0.13F, 0.59F)}, tone.label);
    AddText(face, "Label", std::move(label), kName.Sized(35).Colored(tone.label),
            {Between(0.16F, 0.84F), Between(0.61F, 0.85F)});
    return face;
}

ui::Button& AddRoundButton(SceneObject& parent, std::string name, const std::string& icon, std::string label,
                           const Tone& tone, Place place) {
    SceneObject& face = AddRoundFace(parent, std::move(name), icon, std::move(label), tone, place);
    face.Get<ui::Image>()->greyedSprite = skins::RoundFace(kGreyTone);
    return face.Add<ui::Button>();
}

ui::Text& LabelOf(const ui::Control& control) {
    // Neither lookup is checked, so the control must hold an object named "Label" with a text on
    // it. AddIconButton and AddBlankButton make none.
    return *control.Object().FindChild("Label")->Get<ui::Text>();
}

ui::Image& AddLock(SceneObject& parent, Place place) {
    return AddImage(parent, "Lock", Sprite("locked"), place);
}

ui::Toggle& AddToggle(SceneObject& parent, std::string name, const std::string& label, Place place,
                      float labelSize) {
    SceneObject& box = AddBox(parent, std::move(name), place);
    const auto addLook = [&](const char* lookName, const Tone& tone) -> SceneObject& {
        ui::Image& face = AddImage(box, lookName, skins::ButtonFace(tone));
        face.greyedSprite = skins::ButtonFace(kGreyTone);
        AddText(face.Object(), "Label", label, LabelStyle(tone, labelSize), FacePlace(16));
        return face.Object();
    };
    auto& toggle = box.Add<ui::Toggle>();
    toggle.cue = ui::Cue::SubPress;
    // The unlit look is made in a statement of its own because the order in which arguments are
    // evaluated is unspecified. This way "Unlit" is always the first child and "Lit" the second.
    SceneObject& off = addLook("Unlit", kNavyTone);
    toggle.SetLooks(addLook("Lit", kGoldTone), off);
    return toggle;
}

void AddIconAboveLabel(ui::Toggle& toggle, const std::string& icon) {
    // Every child of the toggle is taken for a look and must contain a text, so call this before
    // adding other content to the toggle's object.
    for (SceneObject* look : toggle.Object().Children()) {
        const ui::Text& label = *look->GetInChildren<ui::Text>();
        // The label's top ends up at 14 + 64 = 78 above the lip and the icon ends at 90, which
        // leaves 12 between them. Only y is replaced, so the side margins stay.
        label.GetFrame().place.y = Bottom(kLip + 14, 64);
        AddIcon(*look, icon, {Stretch(), Stretch(kGap, kLip + 90)}, label.style.color);
    }
}

std::vector<Ref<ui::Toggle>> AddChoices(SceneObject& parent, std::string name,
                                        const std::vector<std::string>& labels, Place place) {
    SceneObject& row = AddBox(parent, std::move(name), place, Row(16));
    auto& group = row.Add<ui::ToggleGroup>();
    // The label is also the object's name, so labels in one row should differ if each toggle is to
    // be found by name.
    for (const std::string& label : labels) group.Add(AddToggle(row, label, label));
    return group.Toggles();
}

std::vector<Ref<ui::Toggle>> AddSetting(SceneObject& parent, std::string name, std::string caption,
                                        const std::vector<std::string>& labels) {
    constexpr float kCaptionHeight = 56;
    // The choices start below the caption's 56, so they keep exactly kTouchSize of the height.
    SceneObject& setting = AddBox(parent, std::move(name), Tall(kCaptionHeight + kTouchSize));
    AddText(setting, "Caption", std::move(caption), kCaption.Sized(36).Left(), {Stretch(6), Top(0, 48)});
    return AddChoices(setting, "Choices", labels, {Stretch(), Stretch(kCaptionHeight, 0)});
}

} // namespace dm::scenes
