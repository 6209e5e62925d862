#pragma once

#include "platform/animation/Pose.h"

#include <string_view>
#include <vector>

namespace dm {

struct AnimationLayer;
struct AnimationState;
struct StateMachine;

/// The running state of one layer of a state machine: its parameter, its clocks and its cross-fades.
class StatePlayer {
public:
    explicit StatePlayer(const AnimationLayer& definition);

    /// Returns false, and changes nothing, if no state has that value.
    bool Request(int value);

    /// Changes state if one was requested, runs the clocks on, and appends the events that fell due.
    void Advance(float seconds, float groundSpeed, std::vector<std::string_view>& dueEvents);

    /// This layer's pose; `below` shows through states that have no clip.
    Pose Sample(const Pose& below) const;

    const AnimationLayer& Layer() const { return *layer; }
    const AnimationState& State() const { return *playing.back().state; }
    float Time() const { return playing.back().time; }

private:
    struct Playing {
        const AnimationState* state;
        float time;
        float fade; ///< How far it has come in over those before it, from 0 to 1.
    };

    void FollowRequests();
    void FollowOn();
    void Enter(const AnimationState& state);
    void CollectEvents(float from, float to, std::vector<std::string_view>& dueEvents) const;
    bool Finished() const;

    const AnimationLayer* layer;
    std::vector<Playing> playing; ///< The current state last, after those it is fading out.
    const AnimationState* requested;
    const AnimationState* obeyed; ///< The request that led to the current state.
    /// A request that the later ones of the same tick may not overwrite.
    const AnimationState* insistent = nullptr;
    bool requestChanged = false;
    bool justEntered = true;
};

} // namespace dm
