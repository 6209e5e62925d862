#pragma once

#include "platform/scene/Component.h"

namespace dm {

/// The buttons that lead on from a match: to the next innings, a super over, or out of the scene.
class ButtonFunctions : public Component {
public:
    /// A tied cup match goes on, in the same scene, for one more over. `gameType` and the target are already
    /// set.
    static inline Event sOver;
};

} // namespace dm
