#pragma once

#include "match/BallRecord.h"

#include <string>
#include <vector>

namespace dm::playtest {

/// What came of an innings, or of a whole run where the mode is not about innings.
struct Report {
    int runs = 0;
    std::vector<BallRecord> deliveries;
    std::string result;
    double longestDelivery = 0; ///< seconds from one release to the next, or to the end
    int rescues = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;

    int Wickets() const;
    int Count(Dismissal dismissal) const;
    int Count(Boundary boundary) const;
    int Count(Stroke stroke) const;
    int Wides() const;
    /// Of the ball-by-ball record, to tell whether two runs played the same innings.
    std::string Hash() const;

    /// Takes in another innings of the same run.
    void Add(const Report& other);
};

struct Options;

/// The report as one line of JSON.
std::string ToJson(const Report& report, const Options& options);

} // namespace dm::playtest
