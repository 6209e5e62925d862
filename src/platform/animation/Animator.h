#pragma once

#include "platform/animation/Pose.h"
#include "platform/animation/StatePlayer.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dm {

/// Plays a figure's state machine (docs/ANIMATION.md). A tick only advances clocks, changes states and fires
/// animation events, drawn or not; the pose is worked out when a Figure asks for it.
class Animator : public Component {
public:
    using Handlers = std::map<std::string, std::function<void()>, std::less<>>;

    /// Plays assets/animation/machines/<name>.toml. Throws AssetError, naming the file and the fault, if
    /// the machine is bad or if its events and `eventHandlers` do not match name for name.
    void Load(std::string_view name, Handlers eventHandlers = {});
    /// As Load, for a machine that outlives this animator.
    void Play(const StateMachine& stateMachine, Handlers eventHandlers = {});

    /// Takes effect at this tick's animation step. Throws std::invalid_argument for a parameter the machine
    /// lacks.
    void SetInt(std::string_view parameter, int value);
    template <class Enum>
    requires std::is_enum_v<Enum>
    void SetInt(std::string_view parameter, Enum value) { SetInt(parameter, static_cast<int>(value)); }

    /// A figure has one bool parameter, "Mirror", which exchanges left and right.
    void SetBool(std::string_view parameter, bool value);
    bool IsMirrored() const { return mirrored; }

    /// How much layer 1 shows over the base layer, from 0 to 1.
    void SetLayerWeight(float weight);
    float LayerWeight() const { return layerWeight; }

    /// The base layer's state, and the seconds of its clip that have played.
    const std::string& StateName() const;
    float StateTime() const;

    /// The pose of this moment, with fades, layer 1 and mirroring applied.
    Pose CurrentPose() const;

    /// Runs the clocks on; the engine does so once a tick.
    void Advance(float seconds);

private:
    void AnimationStep() override;
    float MeasureGroundSpeed(float seconds);
    [[noreturn]] void RefuseParameter(std::string_view parameter) const;

    const StateMachine* machine = nullptr;
    std::vector<StatePlayer> layers;
    Handlers handlers;
    Vec3 lastPosition{0};
    float layerWeight = 0;
    float shownLayerWeight = 0;
    bool mirrored = false;
};

} // namespace dm
