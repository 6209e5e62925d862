#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// A zone beside the striker: an unplayed delivery that passes through it is a wide.
class WideScript : public Component {
protected:
    /// Returns whether a wide was called.
    static bool CallWide();

private:
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
