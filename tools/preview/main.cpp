/*
 * Turns one subcommand into one PNG. The add functions only describe options and register
 * callbacks; CLI11 runs the chosen callback while it parses, and that is where the drawing
 * happens. The engine must therefore exist before the parse, which comes last in main. Exceptions
 * from drawing or saving reach the handler on main, which prints them and returns 1.
 */
#include "FilmStrip.h"
#include "VenueSheet.h"
#include "platform/Engine.h"
#include "platform/device/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <memory>

namespace {

using namespace dm;
using namespace dm::preview;

// Turns a failed write into an exception, so that the program does not end as if it had succeeded.
void Save(const Bitmap& picture, const std::string& file) {
    if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file);
}

void AddClipCommand(CLI::App& app, const std::string& file) {
    static const std::map<std::string, art::Gear> kGear{{"batsman", art::Gear::Batsman},
                                                        {"bowler", art::Gear::Bowler},
                                                        {"fielder", art::Gear::Fielder},
                                                        {"keeper", art::Gear::Keeper},
                                                        {"umpire", art::Gear::Umpire}};
    // The callback runs after this function has returned, so it shares ownership of the options
    // that the parser fills.
    const auto options = std::make_shared<FilmStripOptions>();
    CLI::App& command =
        *app.add_subcommand("clip", "Clips as film strips, and what their limbs cannot reach");
    command.add_option("clips", options->clips, "Names of clips")->required();
    // Only the map's own keys pass, so the later lookup with at() finds each view.
    command.add_option("--view", options->views, "A row for each")->check(CLI::IsMember(kViews));
    command.add_option("--gear", options->gear)->transform(CLI::CheckedTransformer(kGear));
    // At least one frame keeps the strip from having no width.
    command.add_option("--frames", options->frames, "Evenly spaced")->check(CLI::Range(1, 40));
    command.add_option("--at", options->times, "These seconds instead");
    command.add_option("--size", options->framePixels, "A frame's height in pixels")
        ->check(CLI::Range(60, 2000));
    command.add_flag("--mirror", options->mirror);
    command.add_option("--team", options->team)->check(CLI::Range(1, 23));
    command.add_option("--skin", options->skin)->check(CLI::Range(1, 4));
    command.add_option("--beard", options->beard)->check(CLI::Range(0, 7));
    // The file name is held by reference to main's string and read only when the callback runs, so
    // that a name given with --out is the one used.
    command.callback([options, &file] {
        // The reach report is printed for all clips before drawing starts, so it appears even if
        // the picture cannot be written.
        for (const std::string& clip : options->clips)
            for (const std::string& line : FindOverreach(clip)) fmt::print("{}\n", line);
        Save(DrawFilmStrips(*options), file);
    });
}

void AddVenueCommand(CLI::App& app, const std::string& file) {
    const auto options = std::make_shared<VenueSheetOptions>();
    CLI::App& command = *app.add_subcommand("venue", "Venues as the match cameras see them");
    // Numbers given here replace the default list and are not added to it.
    command.add_option("venues", options->venues, "Venue numbers; all by default")->check(CLI::Range(0, 6));
    command.add_option("--view", options->views, "Cameras")->check(CLI::IsMember(kMatchViews));
    command.add_option("--size", options->size, "Of each picture, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(16, 4096));
    // DrawVenues divides by the number of columns, so zero must not get through.
    command.add_option("--columns", options->columns, "Pictures in a row")->check(CLI::PositiveNumber);
    command.add_flag("--celebrate", options->celebrate, "Break the stumps and light the flames");
    command.callback([options, &file] { Save(DrawVenues(*options), file); });
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app{"Draws the game's art to a picture, with no display."};
    // Exactly one subcommand must be given. Fallthrough lets --out stand after the subcommand's
    // own options, and it is set before the subcommands are added because they inherit it when
    // created.
    app.require_subcommand(1)->fallthrough();
    std::string file = "preview.png";
    app.add_option("--out", file, "The PNG to write")->capture_default_str();
    AddClipCommand(app, file);
    AddVenueCommand(app, file);
    app.add_subcommand("wardrobe", "Every kit, badge and bat")->callback([&] { Save(DrawWardrobe(), file); });

    // Declared before the engine and so destroyed after it: the folder outlives everything that
    // may still use it.
    const TemporaryFolder dataFolder;
    Engine engine({.dataFolder = dataFolder.Path()});
    // The macro handles parse errors and requests for help itself, by returning from main with
    // CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "preview: {}\n", error.what());
    return 1;
}
