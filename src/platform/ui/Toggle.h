#pragma once

#include "platform/ui/Control.h"

#include <functional>
#include <vector>

namespace dm::ui {

class Toggle;

/// Toggles of which at most one is on. A tap never switches that one off.
class ToggleGroup : public Component {
public:
    void Add(Toggle& toggle);
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }

private:
    std::vector<Ref<Toggle>> toggles;
};

/// A switch. Only a tap calls its handlers: never `SetOn`, nor its group switching it off.
class Toggle : public Control {
public:
    bool IsOn() const { return on; }
    void SetOn(bool switchOn);

    /// Two objects, of which the toggle keeps the one for its state active. Either may be empty.
    void SetLooks(Ref<SceneObject> whenOn, Ref<SceneObject> whenOff);

    /// The handler gets the new state, which in a group is always true.
    Toggle& OnChange(std::function<void(bool on)> handler);
    /// Binds a component's operation with its arguments to each tap that leaves the toggle on.
    template <class Target, class Operation, class... Args>
    Toggle& OnChosen(Target& target, Operation operation, Args... args) {
        return OnChange([ref = Ref<Target>(target), operation, args...](bool chosen) {
            if (chosen && ref) std::invoke(operation, *ref, args...);
        });
    }

private:
    friend class ToggleGroup;

    void Tapped() override;
    void ShowState();

    bool on = false;
    Ref<ToggleGroup> group;
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;
    std::vector<std::function<void(bool)>> handlers;
};

} // namespace dm::ui
