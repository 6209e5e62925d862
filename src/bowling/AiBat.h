#pragma once

#include "batting/Willow.h"

namespace dm {

/// The computer batsman's bat. It is out of the ball's way while he runs.
class AiBat : public Willow {
public:
    /// The middle of the blade, from the top of the handle.
    static constexpr Vec3 kBladeCenter{0, -0.506F, -0.03F};

    /// Raised when a delivery that no shot has replaced touches the bat.
    static inline Event BatConnection;

    AiBat() : Willow(BatConnection) {}

private:
    void Enable() override;
};

} // namespace dm
