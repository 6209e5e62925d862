#include "match/SoCloseColliderScript.h"

#include "bowler/BowlerAnim.h"
#include "match/EventManager.h"
#include "platform/Platform.h"

namespace dm {

void SoCloseColliderScript::ZoneEnter(Collider& /*other*/) {
    constexpr int kGoodLeaveAggression = 10;
    EventManager& referee = EventManager::Instance();
    if (referee.shotMade && !referee.leave) return;

    SoundSource& source = *Object().Get<SoundSource>();
    source.pitch = CosmeticFloat(0.85F, 1);
    source.PlayOnce(crowdAww, referee.shotMade ? 0.6F : 0.8F);
    if (referee.shotMade) referee.currentAgg += kGoodLeaveAggression;
    FindByTag<BowlerAnim>("BowlerAnimTag")->StartSoClose();
}

} // namespace dm
