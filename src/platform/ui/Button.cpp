/*
 * Keeps the bound handlers in a list and runs them after the sound cue.
 */
#include "platform/ui/Button.h"

namespace dm::ui {

Button& Button::OnPress(std::function<void()> handler) {
    handlers.push_back(std::move(handler));
    return *this;
}

void Button::Tapped() {
    PlayCue();
    for (const auto& handler : handlers) handler();
}

} // namespace dm::ui
