#pragma once

#include "platform/render/Overlay.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Control.h"

#include <functional>

namespace dm::ui {

/// The root of a tree of widgets, as large as the screen. Of several, the higher `paintOrder` lies on top.
class Canvas : public Overlay {
public:
    /// Sounds its controls; without it they are silent.
    std::function<void(Cue cue)> playCue;
    /// A child that fills the screen. Its hidden pictures are rasterised in the first frame, and again when
    /// the screen changes, so that none holds up play when it appears.
    Ref<SceneObject> rehearsed;

    void Paint(Painter& painter) override;
    bool HidesWorld() const override;

private:
    void Wake() override;
    void Rehearse(Painter& painter);

    Vec2 rehearsedPixels{0};
};

} // namespace dm::ui
