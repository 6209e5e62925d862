/*
 * Runs one StatePlayer for each layer of a state machine and mixes their poses on demand. Play
 * checks the machine against the handlers and builds the players; SetInt then asks the layer that
 * owns a parameter for a new state. Each animation step advances all layers, gathers the events
 * that have come due and calls their handlers. CurrentPose changes nothing, so it can be called
 * any number of times in a tick, or not at all.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/StateMachine.h"
#include "platform/device/Assets.h"
#include "platform/device/Log.h"
#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"

#include <set>

namespace dm {
namespace {

// Checks both ways: an event without a handler throws, and so does a handler that no state fires.
// Advance depends on the first when it calls a handler without testing whether it was found.
void CheckHandlers(const StateMachine& machine, const Animator::Handlers& handlers) {
    std::set<std::string_view> fired;
    for (const AnimationLayer& layer : machine.layers)
        for (const AnimationState& state : layer.states)
            for (const AnimationEvent& event : state.events) {
                if (!handlers.contains(event.name))
                    throw AssetError(fmt::format("{}: state \"{}\": unknown event \"{}\"", machine.file,
                                                 state.name, event.name));
                fired.insert(event.name);
            }
    for (const auto& [name, handler] : handlers)
        if (!fired.contains(name))
            throw AssetError(fmt::format("{}: no state fires event \"{}\"", machine.file, name));
}

} // namespace

void Animator::Load(std::string_view name, Handlers eventHandlers) {
    Play(StateMachine::Shared(name), std::move(eventHandlers));
}

void Animator::Play(const StateMachine& stateMachine, Handlers eventHandlers) {
    // Comes before any member changes, so a refused machine leaves the current one playing.
    CheckHandlers(stateMachine, eventHandlers);
    machine = &stateMachine;
    handlers = std::move(eventHandlers);
    // The players are built anew, while mirroring and the layer weight carry over from the
    // previous machine.
    layers = std::vector<StatePlayer>(stateMachine.layers.begin(), stateMachine.layers.end());
}

void Animator::SetInt(std::string_view parameter, int value) {
    // A parameter belongs to the layer that names it. Before a machine is loaded there are no
    // layers, so every name is refused.
    const auto layer = std::ranges::find_if(
        layers, [&](const StatePlayer& player) { return player.Layer().parameter == parameter; });
    if (layer == layers.end()) RefuseParameter(parameter);
    // A known parameter with a value that has no state is only logged, unlike an unknown
    // parameter, which throws.
    if (!layer->Request(value)) Log("{}: no state for {} = {}", machine->file, parameter, value);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (parameter != "Mirror") RefuseParameter(parameter);
    mirrored = value;
}

void Animator::RefuseParameter(std::string_view parameter) const {
    throw std::invalid_argument(
        fmt::format("\"{}\" has no animation parameter \"{}\"", Object().Name(), parameter));
}

void Animator::SetLayerWeight(float weight) {
    layerWeight = Clamp01(weight);
}

const std::string& Animator::StateName() const {
    return layers.at(0).State().name;
}

float Animator::StateTime() const {
    return layers.at(0).Time();
}

// Layer 1 is sampled on top of the base pose and blended in by the eased weight, not the requested
// one. Mirroring comes last, so that it turns both layers together.
Pose Animator::CurrentPose() const {
    Pose pose;
    if (!layers.empty()) pose = layers[0].Sample(pose);
    if (layers.size() > 1 && shownLayerWeight > 0)
        pose = Blend(pose, layers[1].Sample(pose), shownLayerWeight);
    return mirrored ? Mirrored(pose) : pose;
}

void Animator::Advance(float seconds) {
    constexpr float kLayerEaseSeconds =
        0.08F; // code switches the weight at a stroke, which would be seen as a jerk
    // A full change from 0 to 1 takes 0.08 seconds; a step of 0.02 seconds moves the shown weight
    // by at most 0.25.
    shownLayerWeight = MoveTowards(shownLayerWeight, layerWeight, seconds / kLayerEaseSeconds);
    const float groundSpeed = MeasureGroundSpeed(seconds);
    // Handlers run last, since they may well set parameters.
    std::vector<std::string_view> dueEvents;
    for (StatePlayer& layer : layers) layer.Advance(seconds, groundSpeed, dueEvents);
    for (const std::string_view event : dueEvents) handlers.find(event)->second();
}

void Animator::AnimationStep() {
    Advance(FrameTime());
}

// Speed comes from the level distance moved since the last call, so 0.1 m in 0.02 seconds gives 5
// m/s. The position is stored even when no time has passed, and the speed is then 0, which avoids
// a division by zero.
float Animator::MeasureGroundSpeed(float seconds) {
    const Vec3 position = Object().Position();
    const float covered = Length(Flat(position - lastPosition));
    lastPosition = position;
    return seconds > 0 ? covered / seconds : 0;
}

} // namespace dm
