/*
 * Flattens trees of scene objects into a list of items in paint order, each with the surface it
 * ends up with. `Add` lets an object's widgets alter the surface, appends the object and hands the
 * surface to `AddChildren`, which lays out the children and recurses. Parents precede their
 * children and later items lie in front, so `TakerAt` and `Backdrop` search from the end of the
 * list.
 */
#include "platform/ui/Arrangement.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Shield.h"

#include <algorithm>

namespace dm::ui {
namespace {

struct CanvasList {
    std::vector<Ref<Canvas>> canvases;
};

std::vector<Ref<Canvas>>& Canvases() {
    return Engine::Current().Service<CanvasList>().canvases;
}

/// The last of `items` that is `wanted`, or null.
template <class Wanted>
const Arrangement::Item* Frontmost(const std::vector<Arrangement::Item>& items, Wanted wanted) {
    const auto item = std::find_if(items.rbegin(), items.rend(), wanted);
    return item == items.rend() ? nullptr : &*item;
}

void Apply(const Flourish& flourish, Surface& surface) {
    surface.box = surface.box.Zoomed(flourish.zoom);
    // Uses the scale from before the zoom: at scale 2, a shift of 10 moves the corner by 20 even
    // if the flourish zooms by 1.5, which then makes the scale 3.
    surface.box.corner += flourish.shift * surface.scale;
    surface.scale *= flourish.zoom;
    surface.zoom *= flourish.zoom;
    surface.rotation += flourish.rotation;
    surface.tint.a *= flourish.alpha;
}

// Forgives half a unit at each edge: a box that rounding has left from 0.3 to 1919.7 still fills a
// width of 1920.
bool FillsScreen(const Box& box) {
    constexpr float kRounding = 0.5F;
    return box.Contains(Vec2{kRounding}) && box.Contains(ScreenSize() - kRounding);
}

} // namespace

void Arrangement::Register(Canvas& canvas) {
    // Without this the list would keep growing with references to canvases that are gone.
    std::erase_if(Canvases(), [](const Ref<Canvas>& other) { return !other; });
    Canvases().emplace_back(canvas);
}

Arrangement Arrangement::AsDrawn(const Canvas& canvas) {
    Arrangement arrangement;
    arrangement.flourishes = true;
    arrangement.AddCanvas(canvas);
    return arrangement;
}

Arrangement Arrangement::OfScreen() {
    std::vector<const Canvas*> live;
    for (const Ref<Canvas>& canvas : Canvases())
        if (canvas && canvas->IsLive()) live.push_back(canvas.Get());
    // Stable, so canvases of equal `paintOrder` keep the order in which they registered, the later
    // one in front.
    std::stable_sort(live.begin(), live.end(),
                     [](const Canvas* a, const Canvas* b) { return a->paintOrder < b->paintOrder; });
    Arrangement arrangement;
    for (const Canvas* canvas : live) arrangement.AddCanvas(*canvas);
    return arrangement;
}

Arrangement Arrangement::WithHidden(SceneObject& root) {
    Arrangement arrangement;
    arrangement.hiddenToo = true;
    arrangement.Add(root, {.box = {Vec2{0}, ScreenSize()}});
    return arrangement;
}

void Arrangement::AddCanvas(const Canvas& canvas) {
    Add(canvas.Object(), {.box = {Vec2{0}, ScreenSize()}});
}

// `surface` is a copy, so what the widgets do to it reaches the children but not the siblings.
// Widgets act in component order; the last live one that takes touches becomes the taker, and the
// last frame sets the flow.
void Arrangement::Add(SceneObject& object, Surface surface) {
    Widget* touchTaker = nullptr;
    Flow flow;
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget) continue;
        widget->Affect(surface);
        if (flourishes && widget->motion) Apply(widget->CurrentFlourish(), surface);
        if (widget->IsLive() && widget->TakesTouches()) touchTaker = widget;
        if (const auto* frame = dynamic_cast<Frame*>(widget)) flow = frame->flow;
    }
    // Leaves out everything beneath the object as well.
    if (surface.tint.a <= 0 || surface.scale <= 0) return;
    items.push_back({&object, surface, touchTaker});
    AddChildren(object, surface, flow);
}

void Arrangement::AddChildren(const SceneObject& parent, const Surface& surface, const Flow& flow) {
    std::vector<SceneObject*> children;
    std::vector<Place> places;
    for (SceneObject* child : parent.Children()) {
        // A destroyed child is left out even with `hiddenToo`. A child skipped here gets no place,
        // so it takes up no room in the flow.
        if (!(hiddenToo || child->IsActive()) || child->IsDestroyed()) continue;
        const Ref<Frame> frame = child->Get<Frame>();
        children.push_back(child);
        places.push_back(frame ? frame->CurrentPlace() : Place{});
    }
    const std::vector<Box> boxes = flow.Arrange(surface.box, places, surface.scale);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Surface inherited = surface;
        inherited.box = boxes[i];
        Add(*children[i], inherited);
    }
}

// The result points into `items`, so it must not outlive this arrangement; it is null when nothing
// there takes touches.
const Arrangement::Item* Arrangement::TakerAt(Vec2 point) const {
    return Frontmost(
        items, [point](const Item& item) { return item.touchTaker && item.surface.box.Contains(point); });
}

const Arrangement::Item* Arrangement::Backdrop() const {
    return Frontmost(items, [](const Item& item) {
        const auto* shield = dynamic_cast<const Shield*>(item.touchTaker);
        return shield && shield->opaque && item.surface.tint.a >= 1 && FillsScreen(item.surface.box);
    });
}

// Its own inverse: at a height of 1080, y = 100 becomes 980, and 980 becomes 100.
Vec2 FlipVertically(Vec2 point) {
    return {point.x, float(ScreenHeight()) - point.y};
}

} // namespace dm::ui
