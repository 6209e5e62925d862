/*
 * Draws one canvas's live widgets from an arrangement built afresh for the call, starting at the
 * backdrop so that what it hides costs no drawing. Before that, a rehearsal draws the hidden
 * pictures into a throwaway painter and preloads the textures that its batches name. HidesWorld
 * asks a new arrangement of its own for the same backdrop.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Painter.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Arrangement.h"

namespace dm::ui {

void Canvas::Wake() {
    Arrangement::Register(*this);
}

void Canvas::Paint(Painter& painter) {
    if (rehearsed) Rehearse(painter);
    const Arrangement arrangement = Arrangement::AsDrawn(*this);
    const Arrangement::Item* backdrop = arrangement.Backdrop();
    for (const Arrangement::Item& item : arrangement.Items()) {
        // Both pointers lie in one vector ordered back to front, so a lower address is further
        // back. The backdrop itself is still drawn.
        if (backdrop && &item < backdrop) continue;
        for (const auto& component : item.object->Components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            if (widget && widget->IsLive()) widget->Draw(painter, item.surface);
        }
    }
}

void Canvas::Rehearse(Painter& painter) {
    const Vec2 pixels = painter.Size() * painter.PixelsPerUnit();
    // Stores the new size while comparing the old one, so later frames of the same size stop here.
    if (std::exchange(rehearsedPixels, pixels) == pixels) return;
    Painter unseen(painter.Size(), painter.PixelsPerUnit());
    const Arrangement arrangement = Arrangement::WithHidden(*rehearsed);
    for (Arrangement::Item item : arrangement.Items()) {
        for (const auto& component : item.object->Components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            if (!widget) continue;
            for (const bool greyed : {false, true}) {
                item.surface.greyed = greyed;
                widget->Rehearse(unseen, item.surface);
            }
        }
    }
    for (const Painter::Batch& batch : unseen.Batches()) painter.Preload(batch.texture);
}

bool Canvas::HidesWorld() const {
    return Arrangement::AsDrawn(*this).Backdrop() != nullptr;
}

} // namespace dm::ui
