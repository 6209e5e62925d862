#pragma once

#include "fielding/FielderBody.h"

namespace dm {

/// The wicket-keeper's body. He holds whatever reaches him, and breaks the stumps with a return throw.
class KeeperFielding : public FielderBody {
public:
    static inline Event EnableThrowDestroyers;
    static inline Event HideRunButtons;

    KeeperFielding();

    void Collect(Body& ball) override;

private:
    void ZoneEnter(Collider& other) override;
    Routine ThrowNow(Vec3 velocity) override;
    Routine KeepBall() override;
};

} // namespace dm
