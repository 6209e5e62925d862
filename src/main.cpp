/*
 * Starts the game and turns its failures into an exit code. The command line is parsed into
 * Options, then Play settles the data folder, builds the engine and its window host, loads the
 * menu scene and stays in the host until it returns.
 */
#include "platform/Engine.h"
#include "platform/device/Host.h"
#include "platform/device/Memory.h"
#include "platform/device/WindowSize.h"
#include "scenes/Scenes.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

// The game: reads the command line, then plays in a desktop window until it is closed.
namespace {

using namespace dm;

// An empty data folder means the option was not given, and Play then uses the user's own.
struct Options {
    std::string dataFolder;
    std::string cloudFolder;
    glm::ivec2 windowSize{0};
    bool verbose = false;
};

// The parser keeps references to options, so options must outlive the call to parse.
void Declare(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--data-dir", options.dataFolder, "Folder for saves and the log")
        ->type_name("DIR");
    commandLine
        .add_option("--cloud-dir", options.cloudFolder,
                    "Folder for cloud copies, scores and achievements (cloud/ in the data folder)")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--window", [&](const std::string& text) { options.windowSize = ParseWindowSize(text); },
            "Size of the window")
        ->type_name("WxH");
    commandLine.add_flag("--verbose", options.verbose, "Copy the diagnostic log to stderr");
    commandLine.set_version_flag("--version", "Dunmarrow " DUNMARROW_VERSION);
}

std::uint64_t SystemSeed() {
    std::random_device system;
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined; an upper
    // draw of 1 and a lower one of 2 give 4294967298.
    return std::uint64_t{system()} << 32 | system();
}

void Play(const Options& options) {
    const std::string dataFolder =
        options.dataFolder.empty() ? UserDataFolder("Dunmarrow") : options.dataFolder;
    // A folder that cannot be made stops saving, which reports it, but not playing.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);

    Engine engine({scenes::All(), SystemSeed(), dataFolder, options.cloudFolder});
    engine.log.echo = options.verbose;
    if (const std::string log = dataFolder + "/diagnostic.log"; !engine.log.OpenFile(log)) {
        // Saves go to the same folder, and will fail too; each failure is also shown in the game.
        fmt::print(stderr, "dunmarrow: cannot write {}: {}\n", log, std::generic_category().message(errno));
    }

    // The host works on the engine, so it is built after it and destroyed before it.
    Host host(engine, {.title = "Dunmarrow", .size = options.windowSize});
    engine.LoadScene("Menu");
    host.Run();
}

} // namespace

int main(int argc, char** argv) {
    dm::KeepLargeBlocksOffTheHeap();
    try {
        Options options;
        CLI::App commandLine{"Dunmarrow: swipe to bat, swipe to bowl.", "dunmarrow"};
        Declare(commandLine, options);
        // Help and version arrive as exceptions too; caught here, they exit through the parser's
        // own code, while a bad option goes on to the outer handler and fails.
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            return commandLine.exit(helpOrVersion);
        }
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dunmarrow: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
