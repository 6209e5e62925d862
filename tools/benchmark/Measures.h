#pragma once

// Each measure plays the real scenes with the bot. All but the first need a display.
namespace dm::benchmark {

/// Seconds of play for each second of the wall clock, with nothing drawn.
double HeadlessSpeed();

struct FrameCost {
    double cpuMilliseconds;     ///< the mean, over all the process's threads
    double usualMilliseconds;   ///< on the wall clock, the median with a ball in play
    double slowestMilliseconds; ///< the same, the worst
};
/// Of an over of batting at 720 x 1280, every tick drawn.
FrameCost MatchFrame(int venue);

struct LongRun {
    double slowestLoadSeconds; ///< of a match scene, up to its first picture
    double peakMebibytes;
    double growthMebibytes;     ///< over the twenty matches, once every venue has been seen
    double heapGrowthMebibytes; ///< of that, in what the game itself holds allocated
};
LongRun TwentyMatches();

} // namespace dm::benchmark
