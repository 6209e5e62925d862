#pragma once

#include "platform/render/Overlay.h"

#include <string>

namespace dm {

/// Shows the smoothed frame time and frame rate in the top left corner of the screen.
class frameRate : public Overlay {
public:
    /// For example "16.7 ms (60 fps)".
    std::string Label() const;
    void Paint(Painter& painter) override;

private:
    void FrameUpdate() override;

    float deltaTime = 0; ///< The smoothed frame time, in seconds of game time.
};

} // namespace dm
