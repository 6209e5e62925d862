#pragma once

#include <optional>

namespace dm {

class UnlockScript;

/// Who bowls an over, and whether he may disguise one ball of it.
struct OverPlan {
    /// Row of `Teams::Bowlers`; empty keeps the bowler of the over before.
    std::optional<int> bowlerNo;
    bool mayHideDelivery = false;
};

/// The plan for over number `over` (from 0) of an innings of `gameLenght` overs. `challenge` holds the
/// selected challenge, which picks the bowlers of the short innings.
OverPlan PlanOver(int gameLenght, int over, int venue, const UnlockScript& challenge);

} // namespace dm
