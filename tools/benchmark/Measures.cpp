/*
 * Plays real matches with the bot and reads what they cost in time and memory. The speed measure
 * leaves the whole job to Play, while the two drawn ones set up a phone, a bot and a window and
 * hang a watcher on the bot. Bot::Tick calls that watcher after the engine has moved, so pictures
 * are drawn and samples taken from inside PlayInnings.
 */
#include "benchmark/Measures.h"

#include "playtest/Friendly.h"
#include "playtest/Innings.h"
#include "playtest/Modes.h"

#include "match/EventManager.h"
#include "platform/device/Window.h"
#include "state/Venues.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <malloc.h>

namespace dm::benchmark {
namespace {

using namespace playtest;

// Only differences between two readings mean anything, and the steady clock keeps them from going
// negative.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor time of the whole process, so threads working side by side can make it outrun the wall
// clock.
double CpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

/// A line of the kernel's account of this process, such as "VmRSS:".
double Mebibytes(const std::string& label) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    // Reads word by word, so the label needs its colon, and the number after it is in kB: 204800
    // gives 200. A label that is not found gives 0.
    for (std::string word; status >> word;)
        if (word == label) status >> kibibytes;
    return kibibytes / 1024;
}

/// What the allocator has handed out and not had back. Unlike the resident size it leaves out the driver's
/// own mappings, which come and go with the pictures drawn.
double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks may be mapped outside the arenas and are counted apart, in hblkhd, so both
    // parts are needed.
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

WindowOptions UncappedWindow() {
    // Without a wait for the display, wall times show the work done and not the screen's refresh.
    return {.title = "Dunmarrow benchmark", .size = Options{}.windowSize, .waitsForDisplay = false};
}

} // namespace

double HeadlessSpeed() {
    double gameSeconds = 0;
    const double start = WallSeconds();
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        for (const Report& report : Play({.mode = "match", .seed = seed})) gameSeconds += report.gameSeconds;
    return gameSeconds / (WallSeconds() - start);
}

FrameCost MatchFrame(int venue) {
    const Options options{.overs = 1, .skill = Skill::Average};
    Phone phone(options);
    Bot bot(options);
    Window window(UncappedWindow());
    Friendly friendly = Friendly::Draw(bot, Duty::Bat);
    friendly.venue = venue;
    // Loading and the first picture come before the clocks start, so neither counts as a frame.
    friendly.Load();
    window.Present();

    std::vector<double> frames;
    double cpu = 0;
    // A sample runs from the end of one call to just after the next picture, and so covers one
    // tick and its drawing.
    bot.watcher = [&, wallBefore = WallSeconds(), cpuBefore = CpuSeconds()]() mutable {
        window.Present();
        if (EventManager::Instance().ballInPlay) {
            frames.push_back(WallSeconds() - wallBefore);
            cpu += CpuSeconds() - cpuBefore;
        }
        // Restarted even when no ball is in play; otherwise the first frame of a delivery would
        // take in the whole pause before it.
        wallBefore = WallSeconds();
        cpuBefore = CpuSeconds();
    };
    PlayInnings(bot);
    std::sort(frames.begin(), frames.end());
    return {1000 * cpu / double(frames.size()), 1000 * frames[frames.size() / 2], 1000 * frames.back()};
}

LongRun TwentyMatches() {
    constexpr int kMatches = 20;
    constexpr int kTicksBetweenPictures = 120;
    const Options options;
    Phone phone(options);
    Bot bot(options);
    Window window(UncappedWindow());
    bot.watcher = [&] {
        if (TickCount() % kTicksBetweenPictures == 0) window.Present();
    };

    double slowestLoad = 0;
    double settled = 0;
    double settledHeap = 0;
    // The first kVenueCount rounds visit each venue once, and the twenty after them are the ones
    // measured for growth.
    for (int match = 0; match < kVenueCount + kMatches; ++match) {
        Friendly friendly = Friendly::Draw(bot, Duty::Both);
        friendly.venue = match % kVenueCount;
        const double start = WallSeconds();
        friendly.Load();
        window.Present();
        slowestLoad = std::max(slowestLoad, WallSeconds() - start);

        PlayInnings(bot);
        StartSecondInnings(bot);
        PlayInnings(bot);
        Engine::Current().LoadScene("Menu");
        window.Present();
        // The baseline waits until each venue has been loaded, so what the game keeps from a first
        // visit is not taken for growth. Like the last reading, it is made back in the menu after
        // a picture.
        if (match + 1 == kVenueCount) {
            settled = Mebibytes("VmRSS:");
            settledHeap = HeapMebibytes();
        }
    }
    // VmHWM is the highest resident size since the process began, so it also covers whatever ran
    // before this measure.
    return {slowestLoad, Mebibytes("VmHWM:"), Mebibytes("VmRSS:") - settled, HeapMebibytes() - settledHeap};
}

} // namespace dm::benchmark
