/*
 * Works out the figures of an innings from its deliveries and writes them as JSON. Wickets, wides
 * and the other counts are not stored but counted at each call, so they stay right after Add has
 * appended more deliveries.
 */
#include "playtest/Report.h"

#include "playtest/Options.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dm::playtest {
namespace {

// Field is deduced from both the member and the value, so the two types must match exactly.
template <class Field>
int CountWhere(const std::vector<BallRecord>& deliveries, Field BallRecord::*field, Field value) {
    return int(std::count_if(deliveries.begin(), deliveries.end(),
                             [&](const BallRecord& ball) { return ball.*field == value; }));
}

// To the millisecond: 12.34567 becomes 12.346.
double Rounded(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

} // namespace

int Report::Wickets() const {
    // Every delivery with some dismissal counts: 30 deliveries, 27 of them with None, make 3
    // wickets.
    return int(deliveries.size()) - Count(Dismissal::None);
}

int Report::Count(Dismissal dismissal) const {
    return CountWhere(deliveries, &BallRecord::dismissal, dismissal);
}

int Report::Count(Boundary boundary) const {
    return CountWhere(deliveries, &BallRecord::boundary, boundary);
}

int Report::Count(Stroke stroke) const {
    return CountWhere(deliveries, &BallRecord::stroke, stroke);
}

int Report::Wides() const {
    return CountWhere(deliveries, &BallRecord::wide, true);
}

std::string Report::Hash() const {
    // Each value goes in as one step, and the unsigned product wraps at 64 bits. The order of
    // balls and fields is part of the result, so changing either makes older hashes useless for
    // comparison.
    std::uint64_t hash = 0xcbf29ce484222325; // 64-bit FNV-1a
    for (const BallRecord& ball : deliveries)
        for (const int value :
             {ball.runs, int(ball.wide), int(ball.stroke), int(ball.boundary), int(ball.dismissal)})
            hash = (hash ^ std::uint64_t(value)) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

// Sums runs and rescues but keeps the longer of the two longest deliveries. The result and both
// times stay as they were. The other report must not be this one, as a vector cannot insert a
// range of its own.
void Report::Add(const Report& other) {
    runs += other.runs;
    deliveries.insert(deliveries.end(), other.deliveries.begin(), other.deliveries.end());
    longestDelivery = std::max(longestDelivery, other.longestDelivery);
    rescues += other.rescues;
}

std::string ToJson(const Report& report, const Options& options) {
    // The ordered type keeps the keys as listed here. Wides are not counted as balls, so 32
    // deliveries with 2 wides give 30, and "caught" includes catches behind.
    const nlohmann::ordered_json line{
        {"mode", options.mode},
        {"seed", options.seed},
        {"runs", report.runs},
        {"wickets", report.Wickets()},
        {"balls", int(report.deliveries.size()) - report.Wides()},
        {"wides", report.Wides()},
        {"fours", report.Count(Boundary::Four)},
        {"sixes", report.Count(Boundary::Six)},
        {"bowled", report.Count(Dismissal::Bowled)},
        {"caught", report.Count(Dismissal::Caught) + report.Count(Dismissal::CaughtBehind)},
        {"lbw", report.Count(Dismissal::Lbw)},
        {"run_out", report.Count(Dismissal::RunOutStrikersEnd) + report.Count(Dismissal::RunOutBowlersEnd)},
        {"result", report.result},
        {"longest_delivery_s", Rounded(report.longestDelivery)},
        {"rescues", report.rescues},
        {"game_s", Rounded(report.gameSeconds)},
        {"wall_s", Rounded(report.wallSeconds)},
        {"hash", report.Hash()},
    };
    return line.dump();
}

} // namespace dm::playtest
