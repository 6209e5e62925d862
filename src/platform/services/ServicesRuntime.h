#pragma once

#include "platform/scene/Persistent.h"
#include "platform/services/GameServices.h"

#include <memory>

namespace dm {

/// Holds the run's game services and lets them answer once a frame. They are the offline ones, in the cloud
/// folder, unless others are installed.
class ServicesRuntime : public Persistent<ServicesRuntime> {
public:
    static constexpr const char* kObjectName = "ServicesRuntime";

    ServicesRuntime();

    GameServices& Services() const { return *services; }
    void Install(std::unique_ptr<GameServices> replacement) { services = std::move(replacement); }

private:
    void FrameUpdate() override { services->Update(); }

    std::unique_ptr<GameServices> services;
};

} // namespace dm
