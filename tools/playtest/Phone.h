#pragma once

#include "playtest/Options.h"

#include "platform/Engine.h"
#include "platform/device/TemporaryFolder.h"

#include <memory>
#include <optional>

namespace dm::playtest {

/// The game as installed for one run: its data folder, and the engine while it is open.
class Phone {
public:
    /// Starts an engine with no scene loaded.
    explicit Phone(const Options& options);

    /// Closes the game without warning and opens it again, with no scene loaded.
    void Restart();
    /// Restarts it into the menu, as a player's tap on its icon does.
    void Launch();

    const std::string& DataFolder() const { return dataFolder; }

private:
    std::optional<TemporaryFolder> temporary;
    std::string dataFolder;
    RandomStream seeds;
    glm::ivec2 windowSize;
    std::unique_ptr<Engine> engine;
};

} // namespace dm::playtest
