/*
 * Swaps the yes or no sprite into one shared image, which stays hidden until a timed routine shows
 * it.
 */
#include "batting/BatsminCall.h"

#include "platform/ui/Image.h"

namespace dm {

void BatsminCall::Start() {
    callImg->Hide();
}

void BatsminCall::StartYes() {
    StartRoutine(Show(yes));
}

void BatsminCall::StartNo() {
    StartRoutine(Show(no));
}

Routine BatsminCall::Show(Sprite call) {
    constexpr float kSecondsShown = 2;
    callImg->Show(std::move(call));
    co_await Seconds{kSecondsShown};
    callImg->Hide();
}

} // namespace dm
