#pragma once

#include "batting/Willow.h"

namespace dm {

/// The player's bat. His strokes' clips switch its collider on and off.
class Bat : public Willow {
public:
    /// Raised when a delivery that no shot has replaced touches the bat.
    static inline Event BatConnection;

    Bat() : Willow(BatConnection) {}
};

} // namespace dm
