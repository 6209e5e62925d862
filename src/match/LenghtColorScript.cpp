/*
 * Drives the signs that go with the bowling: a timed icon, a strip of marks for the over and two
 * bouncer lights. ShowNow stores the direction that DeliveryDir later puts on the strip, so a
 * delivery has to be chosen before it is marked.
 */
#include "match/LenghtColorScript.h"

#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "platform/ui/Image.h"

namespace dm {
namespace {

constexpr double kDelaySeconds = 2.5;
constexpr double kIconSeconds = 3;
constexpr int kBouncersPerOver = 2;

} // namespace

// On waking, because the bowling controllers call the indicator from their own start calls.
void LenghtColorScript::Wake() {
    imgInd = Object().Get<ui::Image>();
    imgInd->Hide();
    TouchBowlScript = FindByTag<TouchBowlingScript>("MainCamera");
    currentDirSprite = straightDir;
}

void LenghtColorScript::ShowNow(const Sprite& icon, const Sprite& direction) {
    currentDirSprite = direction;
    StartRoutine(ShowIcon(icon));
}

Routine LenghtColorScript::ShowIcon(Sprite icon) {
    imgInd->Show(icon);
    co_await Seconds{kIconSeconds};
    imgInd->Hide();
}

Routine LenghtColorScript::ShowAfterDelay(Sprite icon) {
    co_await Seconds{kDelaySeconds};
    co_await ShowIcon(icon);
}

// Turns the count into a slot, kept within the strip: ball 1 gives slot 0, and with seven slots
// ball 9 gives slot 6. The result is written back to ballNo.
void LenghtColorScript::DeliveryDir() {
    ballNo = std::clamp(ballNo - 1, 0, int(dirImg.size()) - 1);
    dirImg[std::size_t(ballNo)]->Show(currentDirSprite);
}

// A count of 3 becomes 2 and shows slots 0 to 2; a count of 0 becomes -1 and shows none.
void LenghtColorScript::ShowDilDir() {
    dirHidden = false;
    --ballNo;
    for (int slot = 0; slot <= ballNo && slot < int(dirImg.size()); ++slot) dirImg[std::size_t(slot)]->Show();
}

void LenghtColorScript::StartHideDilDir() {
    StartRoutine(HideDilDir());
}

Routine LenghtColorScript::HideDilDir() {
    dirHidden = true;
    co_await Seconds{kDelaySeconds};
    for (const auto& slot : dirImg) slot->Hide();
}

// No bouncer bowled lights both signs, one leaves only bouncerB, and two put out both and forbid
// the short ball.
void LenghtColorScript::NumberOfBouncesLeft() {
    EventManager& referee = EventManager::Instance();
    const int left = kBouncersPerOver - referee.noOfBouncers;
    bouncerA->SetEnabled(left > 1);
    bouncerB->SetEnabled(left > 0);
    TouchBowlScript->shortBall = left > 0;

    // Reading the flag also clears it, so each bouncer is reported once.
    const bool justBowledOne = std::exchange(referee.ShortBall, false);
    if (!justBowledOne || left >= kBouncersPerOver) return;
    referee.feedBack = left > 0 ? "1 bouncer used!" : "Overs bouncers depleted!";
    referee.Feedback();
}

} // namespace dm
