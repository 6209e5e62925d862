#pragma once

#include "batting/Willow.h"

namespace dm {

/// The computer batsman's bat. It is out of the ball's way while he runs.
class AiBat : public Willow {
public:
    /// Raised when a delivery that no shot has replaced touches the bat.
    static inline Event BatConnection;

    AiBat() : Willow(BatConnection) {}

private:
    void Enable() override;
};

} // namespace dm
