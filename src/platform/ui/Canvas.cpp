#include "platform/ui/Canvas.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Arrangement.h"

namespace dm::ui {

void Canvas::Wake() {
    Arrangement::Register(*this);
}

void Canvas::Paint(Painter& painter) {
    const Arrangement arrangement = Arrangement::AsDrawn(*this);
    const Arrangement::Item* backdrop = arrangement.Backdrop();
    for (const Arrangement::Item& item : arrangement.Items()) {
        if (backdrop && &item < backdrop) continue;
        for (const auto& component : item.object->Components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            if (widget && widget->IsLive()) widget->Draw(painter, item.surface);
        }
    }
}

bool Canvas::HidesWorld() const {
    return Arrangement::AsDrawn(*this).Backdrop() != nullptr;
}

} // namespace dm::ui
