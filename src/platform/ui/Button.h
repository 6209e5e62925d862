#pragma once

#include "platform/ui/Control.h"

#include <functional>
#include <vector>

namespace dm::ui {

/// Calls its handlers, in the order in which they were bound, when it is tapped.
class Button : public Control {
public:
    Button& OnPress(std::function<void()> handler);
    /// Binds a component's operation with its arguments, for as long as the component lives.
    template <class Target, class Operation, class... Args>
    Button& OnPress(Target& target, Operation operation, Args... args) {
        return OnPress([ref = Ref<Target>(target), operation, args...] {
            if (ref) std::invoke(operation, *ref, args...);
        });
    }

private:
    void Tapped() override;

    std::vector<std::function<void()>> handlers;
};

} // namespace dm::ui
