#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dm {

/// Animates something without a skeleton (stumps, a sliding panel, a wipe) from one parameter. While the
/// parameter is true or non-zero an amount runs from 0 to 1, otherwise it runs back; `show` gives it a look.
class PropAnimator : public Component {
public:
    struct TimedEvent {
        float seconds; ///< After the parameter was switched on.
        std::function<void()> handler;
    };

    std::string parameter;
    float onSeconds = 0.3F;  ///< The run from 0 to 1; 0 jumps.
    float offSeconds = 0.3F; ///< The run back.
    bool inRealTime = false; ///< It runs on while the game is paused.
    /// Each fires once for each switching on, drawn or not, unless it is switched off before.
    std::vector<TimedEvent> events;
    /// Called with the amount in the first tick and whenever the amount changes.
    std::function<void(float amount)> show;

    /// Throws std::invalid_argument for any name but `parameter`.
    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value) { SetBool(name, value != 0); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void SetInt(std::string_view name, Enum value) { SetBool(name, value != Enum{}); }

    /// Sets the parameter and puts the amount at the end of its run, firing no event: for the authored state.
    void JumpTo(bool value);

    bool IsOn() const { return on; }

    /// Runs the clock on; the engine does so once a tick.
    void Advance(float seconds);

private:
    void AnimationStep() override;
    void Show(float newAmount);
    void FireEvents(float seconds);

    float amount = 0;
    float secondsOn = 0;
    float firedUntil = -1;
    bool on = false;
    bool shown = false;
};

} // namespace dm
