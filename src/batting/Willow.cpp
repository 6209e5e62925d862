/*
 * Handles the solid bat meeting the ball. A contact deadens the delivery, makes the ball the
 * camera's target, raises the connection event, switches the bat off and plays a block or edge
 * sound, before the camera starts its bat contact.
 */
#include "batting/Willow.h"

#include "batting/FollowCamera.h"
#include "batting/HitBallLaunch.h"
#include "match/EventManager.h"
#include "platform/physics/Physics.h"

namespace dm {
namespace {

constexpr float kDeadenedDrag = 0.2F;
constexpr float kDeadenedAngularDrag = 0.35F;
constexpr HitSound kBlockSound{{0.75F, 1}, {0.7F, 0.7F}, HitSound::Crowd::SoftClap};
constexpr HitSound kEdgeSound{{0.9F, 1.1F}, {0.3F, 0.3F}, HitSound::Crowd::Groan};

} // namespace

void DeadenDelivery(Collider& ball) {
    EventManager::Instance().pitchAffect = false;
    SetGravity(kEarthGravity);
    if (const Ref<Body> body = ball.AttachedBody()) {
        body->drag = kDeadenedDrag;
        body->angularDrag = kDeadenedAngularDrag;
    }
}

void Willow::Start() {
    camera = FindByTag<FollowCamera>("MainCamera");
    source = Object().Get<SoundSource>();
}

void Willow::ColliderOn() {
    batcollider->SetEnabled(true);
    if (handle) handle->SetEnabled(true);
}

void Willow::ColliderOFF() {
    batcollider->SetEnabled(false);
    if (handle) handle->SetEnabled(false);
}

void Willow::ContactStart(const Contact& contact) {
    EventManager& referee = EventManager::Instance();
    // A ball already replaced by a shot is ignored, and the colliders stay as they were.
    if (referee.shotMadeDisBall) return;
    referee.batHit = true;
    DeadenDelivery(contact.other);
    camera->ballTarget = contact.other.Object();
    connection.Raise();
    ColliderOFF();
    (referee.block ? kBlockSound : kEdgeSound).Play(*source, hitEdge);
    // Set before the camera is told, because `AnnounceBatContact` reads `blocked` to decide
    // whether to show its feedback.
    if (referee.block) referee.blocked = true;
    camera->StartBatContact();
}

} // namespace dm
