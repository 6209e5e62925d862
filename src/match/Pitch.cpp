/*
 * Turns the bowler's variation and the venue's character into sideways movement while the ball is
 * in the zone. `DeliveryType` has to run after `Start`, which finds the bowler, and before the
 * ball arrives. The referee's `pitchAffect` gates the work: a ball that does not swing uses it up
 * at once, while a swinging ball leaves the zone with it still set.
 */
#include "match/Pitch.h"

#include "bowler/BowlingController.h"
#include "bowling/BatsminAI.h"
#include "match/EventManager.h"
#include "match/PitchRules.h"
#include "match/UmpireScript.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

namespace dm {

void Pitch::Start() {
    bowler = FindByTag<BowlingController>("BowlerTag");
    computerBatsman = FindByTag<BatsminAI>("BatAI");
    const pitchplay::Character character = pitchplay::CharacterOf(GameManager::Instance().venue);
    pitchSpeed = character.pitchSpeed;
    swingAssist = character.swingAssist;
    spinAssist = character.spinAssist;
}

void Pitch::DeliveryType() {
    variation = bowler->variation;
}

void Pitch::ZoneStay(Collider& other) {
    EventManager& referee = EventManager::Instance();
    if (!referee.pitchAffect) return;

    Body& ball = *other.AttachedBody();
    ball.drag = pitchplay::kDrag;
    ball.angularDrag = pitchplay::kAngularDrag;
    referee.effectSwing = pitchplay::SwingDirection(variation) != 0;
    if (referee.effectSwing) {
        Swing(ball);
    } else {
        // The turn is a single kick, so the flag is cleared below; otherwise every further call in
        // the zone would kick again. Spin 2, assist 0.5 and a leg break give 2.5 * -0.5 = -1.25
        // along x.
        ball.AddImpulse(kRight * (referee.spin + spinAssist) * pitchplay::TurnShare(variation));
        referee.pitchAffect = false;
    }
}

void Pitch::ZoneExit(Collider& other) {
    const EventManager& referee = EventManager::Instance();
    const Vec3 position = other.Object().Position();
    if (!referee.padsHit && !GameManager::Instance().miniBowl)
        UmpireScript::Instance().pitchContact = position;

    // Only a swinging ball is still affected as it leaves.
    if (!referee.pitchAffect) return;
    Body& ball = *other.AttachedBody();
    // The prediction is a straight line from the exit point, made with the velocity read before
    // the last push.
    if (computerBatsman)
        computerBatsman->predictPos = position + computerBatsman->timingVelocity * ball.velocity;
    Swing(ball);
}

void Pitch::Swing(Body& ball) const {
    const float swing = EventManager::Instance().swing * (1 + swingAssist);
    ball.AddAcceleration(kRight * swing * pitchplay::SwingDirection(variation));
}

} // namespace dm
