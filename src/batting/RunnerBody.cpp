/*
 * Keeps a runner's state and its animator parameter in step, and makes him duck or dodge by the
 * height of what enters his zone.
 */
#include "batting/RunnerBody.h"

#include "match/Evasion.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void RunnerBody::Wake() {
    AnimComp = Object().Get<Animator>();
}

void RunnerBody::SetState(RunnerState newState) {
    state = newState;
    AnimComp->SetInt(parameter, state);
}

void RunnerBody::ZoneEnter(Collider& other) {
    SetState(other.Object().Position().y >= kDuckHeight ? RunnerState::DUCK : RunnerState::DODGE);
}

} // namespace dm
