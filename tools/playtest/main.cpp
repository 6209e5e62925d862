/*
 * Reads the command line and plays the runs one after another, printing each report as a line of
 * JSON as soon as it is made. Declare ties the arguments to the fields of Options, which main
 * hands to Play with a seed that rises by one per run. An exception in any run is printed with its
 * seed and ends the program, leaving out the runs that remain.
 */
#include "playtest/Modes.h"

#include "platform/device/WindowSize.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace dm;
using namespace dm::playtest;

// Only declares: the values are filled in when main parses, through references to options and
// count, so both must live until then. An option that is not given keeps its default.
void Declare(CLI::App& commandLine, Options& options, int& count) {
    // Static because setSkill uses it during parsing, after this function has returned.
    static const std::map<std::string, Skill> kSkills{
        {"good", Skill::Good}, {"average", Skill::Average}, {"idle", Skill::Idle}};
    // The name is sure to be in the map, as the IsMember check below turns away others first.
    const auto setSkill = [&options](const std::string& name) { options.skill = kSkills.at(name); };
    const auto setWindow = [&options](const std::string& text) {
        options.windowSize = ParseWindowSize(text);
    };

    commandLine.add_option("mode", options.mode, "What to play")
        ->required()
        ->check(CLI::IsMember(ModeNames()));
    commandLine.add_option("--seed", options.seed, "Seed of the first run");
    commandLine.add_option("--count", count, "Runs, with rising seeds")->check(CLI::PositiveNumber);
    commandLine.add_option("--overs", options.overs, "Overs an innings")->check(CLI::IsMember({5, 10, 20}));
    commandLine.add_option_function<std::string>("--skill", setSkill, "How well it plays")
        ->check(CLI::IsMember(kSkills));
    commandLine.add_option("--cup", options.cup, "Cup mode")->check(CLI::Range(0, 4));
    commandLine.add_option("--data-dir", options.dataFolder, "Folder for saves (a temporary one)")
        ->type_name("DIR");
    commandLine.add_option("--shots", options.shotsFolder, "Save a picture of each screen and moment")
        ->type_name("DIR");
    commandLine.add_flag("--show", options.show, "Draw every tick in a window, uncapped");
    commandLine.add_option_function<std::string>("--window", setWindow, "Size of window and pictures")
        ->type_name("WxH");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        int count = 1;
        CLI::App commandLine{"Plays Dunmarrow by touch alone, and prints a line of JSON for each innings.",
                             "playtest"};
        Declare(commandLine, options, count);
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // Asking for help also arrives here as a ParseError; exit prints the text that fits
            // and gives the matching exit code, which is zero for help.
            return commandLine.exit(error);
        }
        // The seed is raised in options itself, so the JSON and the error message name the run
        // being played. A seed of 7 with a count of 3 plays 7, 8 and 9.
        for (; count > 0; --count, ++options.seed) {
            Play(options, [&](const Report& report) {
                fmt::print("{}\n", ToJson(report, options));
                // Output to a pipe or file is buffered, so without this a reader would get the
                // lines late, and a crash could lose them.
                std::fflush(stdout);
            });
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: seed {}: {}\n", options.seed, error.what());
        return EXIT_FAILURE;
    }
}
