/*
 * Answers a delivery entering the zone with a crowd groan and the bowler's gesture, unless the
 * batsman played a shot at it.
 */
#include "match/SoCloseColliderScript.h"

#include "bowler/BowlerAnim.h"
#include "match/EventManager.h"
#include "platform/Platform.h"

namespace dm {

void SoCloseColliderScript::ZoneEnter(Collider& /*other*/) {
    constexpr int kGoodLeaveAggression = 10;
    constexpr float kLeaveGroan = 0.6F;
    constexpr float kBeatenGroan = 0.8F;
    EventManager& referee = EventManager::Instance();
    if (referee.shotMade && !referee.leave) return;

    SoundSource& source = *Object().Get<SoundSource>();
    source.pitch = CosmeticFloat(0.85F, 1);
    source.PlayOnce(crowdAww, referee.shotMade ? kLeaveGroan : kBeatenGroan);
    // After the early return, shotMade can only mean a leave, so a batsman who was simply beaten
    // gains no aggression.
    if (referee.shotMade) referee.currentAgg += kGoodLeaveAggression;
    FindByTag<BowlerAnim>("BowlerAnimTag")->StartSoClose();
}

} // namespace dm
