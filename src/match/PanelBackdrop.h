#pragma once

#include "platform/scene/Component.h"

namespace dm {

class Camera;

/// While the panel on its object shows, frames the ground behind it from the batting end. Otherwise a
/// bowler's innings ends on his narrow view of the striker, whose helmet peeps out above the panel.
class PanelBackdrop : public Component {
public:
    Ref<Camera> camera;

private:
    void Enable() override;
    void Disable() override;
};

} // namespace dm
