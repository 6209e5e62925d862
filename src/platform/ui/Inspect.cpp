/*
 * Answers questions about the interface by arranging all live canvases at rest, anew for each
 * query, and examining the items. Find walks from the front, matches a path from its last name
 * upwards, and turns the first match in view into a Sighting; IsShowing, TapPoint and ReadText
 * build on it. The two listing functions walk from back to front instead. Item pointers are valid
 * only while their arrangement lives, so results hold refs and copies.
 */
#include "platform/ui/Inspect.h"

#include "platform/device/Device.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/Widgets.h"

namespace dm::ui {
namespace {

using Item = Arrangement::Item;

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + '/' + object.Name() : object.Name();
}

bool HasAncestors(const SceneObject& object, std::string_view path);

bool Matches(const SceneObject& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    // For "Settings/Back" the object must be named Back, and "Settings" is then sought above it.
    return object.Name() == path.substr(slash + 1) && HasAncestors(object, path.substr(0, slash));
}

bool HasAncestors(const SceneObject& object, std::string_view path) {
    const Ref<SceneObject> parent = object.Parent();
    // Tries the parent, then climbs, so a path may leave out levels: "Settings/Back" also finds
    // Settings/Row/Back.
    return parent && (Matches(*parent, path) || HasAncestors(*parent, path));
}

bool IsInView(const Item& item) {
    const Ref<Text> text = item.object->Get<Text>();
    const Ref<Image> image = item.object->Get<Image>();
    // Only the middle has to be on the screen; a box that hangs over the edge still counts.
    return Box{Vec2{0}, ScreenSize()}.Contains(item.surface.box.Middle()) && (!text || text->IsEnabled()) &&
           (!image || (image->IsEnabled() && image->Alpha() > 0));
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    return &object == &ancestor || (object.Parent() && IsWithin(*object.Parent(), ancestor));
}

/// Whether something other than its own contents is in front of it.
bool IsCovered(const Arrangement& screen, const Item& item) {
    const Item* taker = screen.TakerAt(item.surface.box.Middle());
    // Addresses in the one vector give the depth, so a taker further back covers nothing. One
    // inside the item is part of it and does not cover it either.
    return taker && taker > &item && !IsWithin(*taker->object, *item.object);
}

Sighting SightingOf(const Arrangement& screen, const Item& item) {
    // A touch taker need not be a control: for a shield this is null, and the sighting is not
    // interactable.
    const auto* control = dynamic_cast<const Control*>(item.touchTaker);
    const Box& box = item.surface.box;
    // A control has to be the very taker at its middle, so even a touch-taking child there keeps
    // it from being on top. Other items only have to be uncovered.
    return {.object = item.object,
            .path = PathOf(*item.object),
            .centre = FlipVertically(box.Middle()),
            .size = box.size,
            .interactable = control && control->IsInteractable() && !item.surface.inert,
            .onTop = control ? screen.TakerAt(box.Middle()) == &item : !IsCovered(screen, item)};
}

} // namespace

std::optional<Sighting> Find(std::string_view path) {
    const Arrangement screen = Arrangement::OfScreen();
    for (auto item = screen.Items().rbegin(); item != screen.Items().rend(); ++item)
        if (Matches(*item->object, path) && IsInView(*item)) return SightingOf(screen, *item);
    return std::nullopt;
}

bool IsShowing(std::string_view path) {
    const auto sighting = Find(path);
    return sighting && sighting->onTop;
}

std::optional<Vec2> TapPoint(std::string_view path) {
    const auto sighting = Find(path);
    return sighting && sighting->CanBeTapped() ? std::optional(sighting->centre) : std::nullopt;
}

std::vector<Sighting> TappableControls() {
    const Arrangement screen = Arrangement::OfScreen();
    std::vector<Sighting> controls;
    for (const Item& item : screen.Items()) {
        if (!item.touchTaker || !IsInView(item)) continue;
        if (Sighting sighting = SightingOf(screen, item); sighting.CanBeTapped())
            controls.push_back(std::move(sighting));
    }
    return controls;
}

std::string ReadText(std::string_view path) {
    const auto sighting = Find(path);
    const Ref<Text> text = sighting ? sighting->object->GetInChildren<Text>() : Ref<Text>{};
    return text ? text->Content() : "";
}

std::vector<std::string> VisibleTexts() {
    const Arrangement screen = Arrangement::OfScreen();
    std::vector<std::string> texts;
    for (const Item& item : screen.Items()) {
        const Ref<Text> text = item.object->Get<Text>();
        // Covering is judged at the middle of the text's box, so a text with only an edge behind a
        // panel is still listed.
        if (text && !text->Content().empty() && IsInView(item) && !IsCovered(screen, item))
            texts.push_back(text->Content());
    }
    return texts;
}

} // namespace dm::ui
