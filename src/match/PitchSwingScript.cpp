/*
 * Pushes the ball sideways at each stay call, as long as the referee has both `pitchAffect` and
 * `effectSwing` set. The variation is read on entry, so that it is current before the stay calls
 * use it. Leaving the zone clears both flags, which ends the swing.
 */
#include "match/PitchSwingScript.h"

#include "bowler/BowlingController.h"
#include "match/EventManager.h"
#include "match/PitchRules.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

namespace dm {

void PitchSwingScript::Start() {
    bowler = FindByTag<BowlingController>("BowlerTag");
    swingAssist = pitchplay::CharacterOf(GameManager::Instance().venue).airSwingAssist;
}

void PitchSwingScript::ZoneEnter(Collider& /*other*/) {
    variation = bowler->variation;
}

void PitchSwingScript::ZoneStay(Collider& other) {
    const EventManager& referee = EventManager::Instance();
    if (!referee.pitchAffect || !referee.effectSwing) return;
    const float swing = referee.swing * (1 + swingAssist);
    other.AttachedBody()->AddForce(kRight * swing * pitchplay::SwingDirection(variation));
}

void PitchSwingScript::ZoneExit(Collider& /*other*/) {
    EventManager& referee = EventManager::Instance();
    referee.pitchAffect = false;
    referee.effectSwing = false;
}

} // namespace dm
