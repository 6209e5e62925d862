#pragma once

#include "platform/scene/Component.h"

namespace dm {

class Animator;

/// The umpire's body: his signals, and getting out of the way of a ball.
class UmpireAnimScript : public Component {
public:
    enum class UMPIRESTATE { STAND, OUT, NOTOUT, SIX, FOUR, RUN, WIDE, DUCK, JUMP };

    UMPIRESTATE UmpireState() const { return state; }
    void SetUmpireState(UMPIRESTATE newState);
    void Reset() { SetUmpireState(UMPIRESTATE::STAND); }

private:
    void Wake() override;
    void ZoneEnter(Collider& other) override;

    UMPIRESTATE state = UMPIRESTATE::STAND;
    Ref<Animator> AnimComp;
};

} // namespace dm
