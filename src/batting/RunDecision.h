#pragma once

namespace dm {

/// The seconds that the chasing fielder must still need before the computer's batsmen run, by how far away
/// the ball is. Larger is more careful.
struct RunTimings {
    // For a first run.
    float rTimingClose = 3;
    float rTimingMed = 2.4F;
    float rTimingFar = 1;
    float rTimingRisk = 0.5F;
    // For another.
    float rTimingCloseA = 3;
    float rTimingMedA = 2.1F;
    float rTimingFarA = 0.85F;
    float rTimingRiskA = 0.4F;
    /// Seconds before they first look.
    float decisionTime = 0.8F;
};

constexpr RunTimings kNormalRunning{2.3F, 1.2F, 0.5F, 0.4F, 2.4F, 0.9F, 0.15F, 0.4F, 0.8F};
constexpr RunTimings kSlogRunning{2, 0.85F, 0.4F, 0.3F, 2, 0.75F, 0.2F, 0.28F, 0.7F};

/// The chase as the batsmen see it.
struct RunView {
    float ballDist = 0; ///< Metres from the middle of the running.
    float ballSpeed = 0;
    float interceptTime = 0;
};

bool TakesFirstRun(const RunView& view, const RunTimings& timings);
/// After a first run was refused, the seconds until they look again.
float SecondsToNextLook(const RunView& view, const RunTimings& timings);
bool TakesAnotherRun(const RunView& view, const RunTimings& timings);
/// Whether they give up a run of which `metresLeft` remain.
bool TurnsBack(const RunView& view, float metresLeft);

} // namespace dm
