/*
 * Drives the figure through two animator integers, one for the walk and one for the upper
 * movement, whose layer shows only while its weight is raised.
 */
#include "batting/CutSceneBatAnimScript.h"

#include "platform/animation/Animator.h"

namespace dm {

void CutSceneBatAnimScript::SetCSState(CSBATSMINSTATE state) {
    Object().Get<Animator>()->SetInt("CSState", state);
}

void CutSceneBatAnimScript::SetTopCSState(CSTOPBATSTATE state) {
    Object().Get<Animator>()->SetInt("TopCSState", state);
}

void CutSceneBatAnimScript::NeckStrech() {
    Object().Get<Animator>()->SetLayerWeight(1);
    SetTopCSState(CSTOPBATSTATE::NECKSTRETCH);
}

// Lowers the layer weight too, which SetTopCSState alone would leave raised.
void CutSceneBatAnimScript::reset() {
    Object().Get<Animator>()->SetLayerWeight(0);
    SetCSState(CSBATSMINSTATE::READY);
    SetTopCSState(CSTOPBATSTATE::READY);
}

} // namespace dm
