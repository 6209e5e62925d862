#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// The outfield. A played ball that touches it can no longer be a six or a catch.
class GroundCollider : public Component {
    void ContactStart(const Contact& contact) override;
};

} // namespace dm
