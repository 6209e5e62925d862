/*
 * Keeps the engine of one run and replaces it at each restart, while the data folder and window
 * size carry over.
 */
#include "playtest/Phone.h"

#include "scenes/Scenes.h"

#include <filesystem>
#include <limits>

namespace dm::playtest {

Phone::Phone(const Options& options)
    : dataFolder(options.dataFolder.empty() ? temporary.emplace().Path() : options.dataFolder),
      seeds(options.seed), windowSize(options.windowSize) {
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    Restart();
}

void Phone::Restart() {
    // Read back before the old engine goes, so that a changed window size survives.
    if (engine) windowSize = engine->device.windowSize;
    engine.reset();
    // Each engine gets the next seed of the stream, so restarts differ within a run but repeat
    // with its seed.
    const auto seed = std::uint64_t(seeds.Int(0, std::numeric_limits<int>::max()));
    engine = std::make_unique<Engine>(EngineConfig{scenes::All(), seed, dataFolder});
    engine->device.windowSize = windowSize;
}

void Phone::Launch() {
    Restart();
    engine->LoadScene("Menu");
}

} // namespace dm::playtest
