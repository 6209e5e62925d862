#include "platform/animation/StatePlayer.h"

#include "platform/animation/StateMachine.h"

namespace dm {
namespace {

constexpr std::size_t kMostPlaying = 4;
// How far strides are slowed or hurried to match the ground that a figure covers.
constexpr float kSlowestStrides = 0.55F;
constexpr float kFastestStrides = 1.5F;
// Summed ticks fall a rounding error short of a round time, which would make an event a tick late.
constexpr float kTimeSlack = 1e-4F;

float Rate(const AnimationState& state, float groundSpeed) {
    // Only what decides nothing may follow the ground: events and endings keep their times.
    const bool paced = state.clip && state.clip->loops && state.clip->groundSpeed > 0 &&
                       state.events.empty() && !state.then && state.outlasts.empty();
    return paced ? Clamp(groundSpeed / state.clip->groundSpeed, kSlowestStrides, kFastestStrides)
                 : state.speed;
}

} // namespace

StatePlayer::StatePlayer(const AnimationLayer& definition)
    : layer(&definition), playing{{definition.start, 0, 1}}, requested(definition.start),
      obeyed(definition.start) {}

bool StatePlayer::Request(int value) {
    if (requested->value == value) return true;
    const AnimationState* state = layer->WithValue(value);
    if (!state) return false;
    requested = state;
    requestChanged = true;
    if (!insistent || !insistent->Outlasts(*state)) insistent = state;
    return true;
}

void StatePlayer::Advance(float seconds, float groundSpeed, std::vector<std::string_view>& dueEvents) {
    FollowRequests();
    const float from = justEntered ? -1 : Time();
    justEntered = false;
    for (Playing& entry : playing) {
        entry.time += seconds * Rate(*entry.state, groundSpeed);
        if (entry.fade < 1) entry.fade = entry.state->fade > 0 ? entry.fade + seconds / entry.state->fade : 1;
    }
    if (playing.back().fade >= 1) playing.erase(playing.begin(), playing.end() - 1);
    CollectEvents(from, Time(), dueEvents);
    FollowOn();
}

void StatePlayer::FollowRequests() {
    const AnimationState& wanted = insistent ? *insistent : *requested;
    // Leaving a spent state and asking for it again within one tick must still fire its events.
    const bool askedAgain = requestChanged && Finished() && !wanted.events.empty();
    insistent = nullptr;
    requestChanged = false;
    if (&wanted == obeyed && !askedAgain) return;
    if (State().Outlasts(wanted) && !Finished()) return;
    obeyed = &wanted;
    Enter(wanted);
}

void StatePlayer::FollowOn() {
    const AnimationState* next = State().then;
    if (!next || !Finished()) return;
    if (next->value) {
        // The parameter follows, so that asking for the finished state again plays it again.
        if (requested == obeyed) requested = next;
        obeyed = next;
    }
    Enter(*next);
}

void StatePlayer::Enter(const AnimationState& state) {
    if (playing.size() == kMostPlaying) playing.erase(playing.begin());
    playing.push_back({&state, 0, 0});
    justEntered = true;
}

void StatePlayer::CollectEvents(float from, float to, std::vector<std::string_view>& dueEvents) const {
    for (const AnimationEvent& event : State().events)
        if (event.seconds > from + kTimeSlack && event.seconds <= to + kTimeSlack)
            dueEvents.push_back(event.name);
}

bool StatePlayer::Finished() const {
    return !justEntered && Time() + kTimeSlack >= State().length;
}

Pose StatePlayer::Sample(const Pose& below) const {
    Pose blended;
    for (const Playing& entry : playing) {
        Pose pose = below;
        if (const Clip* clip = entry.state->clip) {
            const Pose sampled = clip->Sample(entry.time);
            pose = WithPart(below, entry.state->mirror ? Mirrored(sampled) : sampled, layer->part);
        }
        blended =
            &entry == &playing.front() ? pose : Blend(blended, pose, glm::smoothstep(0.0F, 1.0F, entry.fade));
    }
    return blended;
}

} // namespace dm
