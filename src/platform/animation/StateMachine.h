#pragma once

#include "platform/animation/Clip.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

class ClipLibrary;

struct AnimationState {
    std::string name;
    std::optional<int> value;   ///< The value of the layer's parameter that asks for this state.
    const Clip* clip = nullptr; ///< Without one, what lies below shows through.
    float length = 0;           ///< Seconds of the clip's time until the state has played out.
    float fade = 0;             ///< Seconds over which it comes in.
    float speed = 1;
    bool mirror = false;
    std::vector<AnimationEvent> events;          ///< The clip's and the state's own, by time.
    const AnimationState* then = nullptr;        ///< Follows once this one has played out.
    std::vector<const AnimationState*> outlasts; ///< Requests for these wait until it has played out.

    bool Outlasts(const AnimationState& other) const;
};

/// The states that one integer parameter chooses between. They point at each other, so a layer cannot be
/// copied.
struct AnimationLayer {
    std::string parameter;
    BodyPart part = BodyPart::Whole;
    std::vector<AnimationState> states;
    const AnimationState* start = nullptr;

    AnimationLayer() = default;
    AnimationLayer(AnimationLayer&&) = default;

    const AnimationState* WithValue(int value) const;
};

/// A figure's states as read from a machine file (docs/ANIMATION.md); animators share it.
struct StateMachine {
    std::string file;
    std::vector<AnimationLayer> layers; ///< The base layer, and layer 1 if there is one.

    /// Throws AssetError, naming the file, the state and the fault.
    static StateMachine Parse(const std::string& file, std::string_view text, const ClipLibrary& clips);

    /// assets/animation/machines/<name>.toml, read on first use.
    static const StateMachine& Shared(std::string_view name);
};

} // namespace dm
