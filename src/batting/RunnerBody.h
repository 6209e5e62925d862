#pragma once

#include "batting/RunnerState.h"
#include "platform/scene/Component.h"

namespace dm {

class Animator;

/// The animated body of a running batsman, who ducks or dodges a ball that enters his zone.
class RunnerBody : public Component {
protected:
    explicit RunnerBody(const char* parameter) : parameter(parameter) {}

    RunnerState State() const { return state; }
    void SetState(RunnerState newState);

private:
    void Wake() override;
    void ZoneEnter(Collider& other) override;

    const char* parameter;
    RunnerState state = RunnerState::STAND;
    Ref<Animator> AnimComp;
};

} // namespace dm
