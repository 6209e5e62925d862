#pragma once

#include "match/Stumps.h"

namespace dm {

/// The stumps at the bowler's end.
class NonStrikeWickets : public Stumps {
public:
    SoundClip wicketClip{"wicketClip"};

private:
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
