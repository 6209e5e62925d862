#include "batting/PadColliderScript.h"

#include "batting/Bat.h"
#include "batting/FollowCamera.h"
#include "batting/RunBetweenWickets.h"
#include "match/EventManager.h"
#include "match/UmpireScript.h"
#include "platform/physics/Collider.h"

namespace dm {

void PadColliderScript::Start() {
    camera = FindByTag<FollowCamera>("MainCamera");
}

void PadColliderScript::Enable() {
    // The delivery may have ended while a celebration had the pads switched off.
    ColliderOn();
    BatNotConnect();
    Listen(RunBetweenWickets::RunHappening, &PadColliderScript::ColliderOFF);
    Listen(RunBetweenWickets::RunDone, &PadColliderScript::ColliderOn);
    Listen(Bat::BatConnection, &PadColliderScript::BatConnect);
    Listen(EventManager::NextDelivery, &PadColliderScript::BatNotConnect);
}

void PadColliderScript::ColliderOFF() {
    Object().Get<Collider>()->SetEnabled(false);
}

void PadColliderScript::ColliderOn() {
    Object().Get<Collider>()->SetEnabled(true);
}

void PadColliderScript::ContactStart(const Contact& contact) {
    EventManager& referee = EventManager::Instance();
    referee.HitPad();
    DeadenDelivery(contact.other);
    if (referee.padsHit) return;
    referee.padsHit = true;
    UmpireScript::Instance().padContact = contact.other.Object().Position();
    StartRoutine(PadHit());
}

Routine PadColliderScript::PadHit() {
    // A ball that squeezes between bat and pad may touch the bat a moment later.
    co_await NextPhysicsStep{};
    co_await NextFrame{};
    if (EventManager::Instance().batHit && batEdged) co_return;
    UmpireScript::Instance().CheckForLBW();
    camera->StartPadContact();
}

} // namespace dm
