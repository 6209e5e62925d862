#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/scene/Component.h"

namespace dm {

class PropAnimator;

/// A set of stumps: the bails fly when something enters its zone, and a return throw can run a batsman out.
class Stumps : public Component {
public:
    enum class WICKETSTATE { NORMAL, BROKEN };

    WICKETSTATE WicketState() const { return state; }
    void SetWicketState(WICKETSTATE newState);

protected:
    enum class End { Strikers, Bowlers };

    void Start() override;
    void Break(const SoundClip& clip, float volumeScale);
    /// Gives the batsman out at this end if he is short of his ground. Returns whether it did.
    static bool checkRunOut(End end);
    Routine WicketReset();

    Ref<SoundSource> source;

private:
    WICKETSTATE state = WICKETSTATE::NORMAL;
    Ref<PropAnimator> AnimComp;
};

} // namespace dm
