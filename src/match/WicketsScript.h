#pragma once

#include "match/Stumps.h"

namespace dm {

class BowlerAnim;

/// The striker's stumps, where he can also be bowled.
class WicketsScript : public Stumps {
public:
    SoundClip spinWicketClip{"spinWicketClip"};

private:
    void Start() override;
    void ZoneEnter(Collider& other) override;
    Routine ThrowHit();
    Routine Wickethit();
    Routine Bowled();
    void Celebrate();

    Ref<BowlerAnim> bowlerAnim;
};

} // namespace dm
