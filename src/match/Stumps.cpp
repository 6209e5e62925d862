/*
 * Holds what sets of stumps share: the wicket's state and its animation, the sound of a break, the
 * run-out decision and the timed reset. The state changes only through SetWicketState, which keeps
 * the animator's BowledState equal to it.
 */
#include "match/Stumps.h"

#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/animation/PropAnimator.h"

namespace dm {

void Stumps::Start() {
    AnimComp = Object().Get<PropAnimator>();
    source = Object().Get<SoundSource>();
}

void Stumps::SetWicketState(WICKETSTATE newState) {
    state = newState;
    AnimComp->SetInt("BowledState", state);
}

void Stumps::Break(const SoundClip& clip, float volumeScale) {
    SetWicketState(WICKETSTATE::BROKEN);
    source->pitch = CosmeticFloat(0.85F, 1.15F);
    source->PlayOnce(clip, volumeScale);
}

bool Stumps::checkRunOut(End end) {
    EventManager& referee = EventManager::Instance();
    if (referee.runComplete || !referee.CanTakeWicket()) return false;
    referee.wicketDown = true;
    // Both ends are written, so no flag from an earlier wicket survives beside the new one.
    referee.strikeWicket = end == End::Strikers;
    referee.nonstrikeWicket = end == End::Bowlers;
    referee.BowlerGotWicket();
    return true;
}

Routine Stumps::WicketReset() {
    constexpr float kSecondsBroken = 2;
    co_await Seconds{kSecondsBroken};
    SetWicketState(WICKETSTATE::NORMAL);
}

} // namespace dm
