#pragma once

#include "platform/scene/Scene.h"

namespace dm {

namespace ui {
class Text;
}

/// Shows the player a save that failed, or a save file that could not be read, which he would otherwise learn
/// of only when his progress was found missing. It sits on an object that stays active, beside its dialog.
class SavingAlert : public Component {
public:
    void Close();

    // Set by the scene that has the dialog.
    Ref<SceneObject> panel;
    Ref<ui::Text> message;

private:
    void FrameUpdate() override;
};

} // namespace dm
