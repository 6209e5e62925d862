#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// Celebrates every boundary, and the start of the innings, with lights round the rope and flames.
class SpriteAnimations : public Component {
public:
    static inline Event BoundryFlames;

    Ref<SceneObject> BoundrySprite;

    void StartFlames();

private:
    void Enable() override;
    void Start() override;
    Routine StartGameFlames();
    Routine StopFlames();
};

} // namespace dm
