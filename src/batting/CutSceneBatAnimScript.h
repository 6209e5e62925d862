#pragma once

#include "platform/Platform.h"

namespace dm {

/// Animates the figure of a new batsman walking in.
class CutSceneBatAnimScript : public Component {
public:
    enum class CSBATSMINSTATE { READY = 0, WALK = 1 };
    enum class CSTOPBATSTATE { READY = 0, NECKSTRETCH = 2 };

    void SetCSState(CSBATSMINSTATE state);
    void SetTopCSState(CSTOPBATSTATE state);

    /// Loosens his neck and shoulders as he walks.
    void NeckStrech();
    void reset();
};

} // namespace dm
