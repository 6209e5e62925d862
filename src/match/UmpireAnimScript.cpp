/*
 * Keeps the umpire's current signal and passes each change on to his Animator; a collider entering
 * his zone makes him duck if it is high and jump if low.
 */
#include "match/UmpireAnimScript.h"

#include "match/Evasion.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void UmpireAnimScript::Wake() {
    AnimComp = Object().Get<Animator>();
}

void UmpireAnimScript::SetUmpireState(UMPIRESTATE newState) {
    state = newState;
    AnimComp->SetInt("UmpireState", state);
}

void UmpireAnimScript::ZoneEnter(Collider& other) {
    SetUmpireState(other.Object().Position().y >= kDuckHeight ? UMPIRESTATE::DUCK : UMPIRESTATE::JUMP);
}

} // namespace dm
