#include "playtest/Modes.h"

#include <map>

namespace dm::playtest {
namespace {

const std::map<std::string, void (*)(Run&)> kModes{
    {"bat", PlayBatting}, {"bowl", PlayBowling}, {"match", PlayMatch},   {"challenges", PlayChallenges},
    {"cup", PlayCup},     {"tour", PlayTour},    {"monkey", PlayMonkey},
};

} // namespace

std::vector<std::string> ModeNames() {
    std::vector<std::string> names;
    names.reserve(kModes.size());
    for (const auto& [name, mode] : kModes) names.push_back(name);
    return names;
}

void Play(const Options& options, const std::function<void(const Report&)>& report) {
    Phone phone(options);
    Bot bot(options);
    Run run{phone, bot, report};
    try {
        kModes.at(options.mode)(run);
    } catch (const std::logic_error& error) {
        // A checked error in the game: add what was on the screen and in the log, while the engine is there.
        throw Failure(error.what());
    }
}

std::vector<Report> Play(const Options& options) {
    std::vector<Report> reports;
    Play(options, [&](const Report& report) { reports.push_back(report); });
    return reports;
}

} // namespace dm::playtest
