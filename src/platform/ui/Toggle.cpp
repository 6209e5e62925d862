/*
 * Keeps a switch, its group and its two looks in step; a tap goes through SetOn like any other
 * change and only then tells the handlers.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/SceneObject.h"

namespace dm::ui {

void ToggleGroup::Add(Toggle& toggle) {
    toggles.emplace_back(toggle);
    toggle.group = *this;
}

void Toggle::SetOn(bool switchOn) {
    // Switching the others off passes false, which skips this loop, so the calls do not go round
    // in the group.
    if (switchOn && group)
        for (const Ref<Toggle>& other : group->Toggles())
            if (other && other.Get() != this) other->SetOn(false);
    on = switchOn;
    ShowState();
}

void Toggle::SetLooks(Ref<SceneObject> whenOn, Ref<SceneObject> whenOff) {
    onLook = std::move(whenOn);
    offLook = std::move(whenOff);
    ShowState();
}

Toggle& Toggle::OnChange(std::function<void(bool)> handler) {
    handlers.push_back(std::move(handler));
    return *this;
}

void Toggle::Tapped() {
    PlayCue();
    // In a group, tapping the toggle that is on calls its handlers with true again.
    const bool chosen = group || !on;
    SetOn(chosen);
    for (const auto& handler : handlers) handler(chosen);
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

} // namespace dm::ui
